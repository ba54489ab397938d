/*
 * Builds the worlds that snapshots are taken of, and the hooks that turn their images and particle
 * types into bytes and back. The seed function starts a fresh world, fills it with the small
 * world, then steps and empties that same world, saving between stages, so each seed depends on
 * the calls before it. Everything acts on the engine's module-level state, so the builder expects
 * an initialised world.
 */
#include "snapshot_worlds.h"

#include <bit>
#include <cmath>
#include <stdexcept>

using namespace physics;

namespace fuzz {

namespace {

std::shared_ptr<platform::Image> blank(int width, int height) {
    return std::make_shared<platform::Image>(
        width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 9));
}

// Writes the bit pattern, low byte first, so even a NaN would keep its bits: 0.2f is 0x3E4CCCCD
// and goes out as CD CC 4C 3E.
void savelift(const Balloon& balloon, std::vector<std::uint8_t>& out) {
    const auto bits = std::bit_cast<std::uint32_t>(balloon.lift);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(std::uint8_t(bits >> shift));
}

void loadlift(Balloon& balloon, std::span<const std::uint8_t> in) {
    if (in.size() != 4) throw std::invalid_argument("a lift takes four bytes");
    balloon.lift =
        std::bit_cast<float>(in[0] | (std::uint32_t{in[1]} << 8) | (std::uint32_t{in[2]} << 16) |
                             (std::uint32_t{in[3]} << 24));
}

void restart() {
    shutdownphysics();
    initphysics();
}

}  // namespace

SnapshotHooksForFuzzing::SnapshotHooksForFuzzing() : images_{blank(2, 2), blank(3, 1)} {
    // The lambdas capture their own copy of the vector, not this object, so they stay valid
    // wherever the hooks are copied. Images are told apart by pointer, not by pixels.
    hooks_.imagekey = [images = images_](const std::shared_ptr<platform::Image>& image) {
        return std::string(image == images[0] ? "a" : "b");
    };
    hooks_.imagefromkey = [images = images_](const std::string& key) {
        if (key == "a") return images[0];
        if (key == "b") return images[1];
        return std::shared_ptr<platform::Image>();
    };
    hooks_.particletypes.add<Balloon>(
        "balloon", [] { return std::make_shared<Balloon>(); }, savelift, loadlift);
    hooks_.particletypes.add<Marker>("marker");
}

void buildsmallworld(const SnapshotHooksForFuzzing& fuzzing) {
    setbounds(-100, -100, 200, 200);
    setactivearea(-90, -100, 180, 200);
    gravityy = 0.1f;
    contactpasses = 2;
    Polyseg::Create(-80, 50, 80, 60, 0.1f, 0);
    auto a = Verlet::Create(0, 0, 5, 1, 1, 1, 0, 0, 0.1f);
    auto b = Verlet::Create(9, 0, 4, 2, 2, 1, 1, 0, 0);
    auto balloon = Verlet::Create<Balloon>(20, 10, 6, 1, 3, 1, 0, 0, 0);
    balloon->lift = 0.2f;
    auto marker = Verlet::Create<Marker>(-20, 10, 3, 1, 4, 0, 0, 0, 0);
    marker->attachimage(fuzzing.image(0));
    Verlet::Create(NAN, INFINITY, 2, 1, 5, 1, 0, 0, 0);
    // A length of -1 measures the ends as they stand, (0, 0) and (9, 0), giving a rest length of
    // 9.
    auto rigid = Constraint::Create(a, b, 1, 0, 1, -1);
    auto weak = Constraint::Create(b, balloon, 2, 3, 0, 5);
    auto removed = Constraint::Create(a, marker, 1, 0, 1, -1);
    // Removed only after being linked: the constraint stays in solidconstraints, and b is still
    // held by rigid and weak.
    removed->remove();
    b->remove();
    // Measuring takes the offset from rigid's angle, atan2(0 - 9, 0 - 0), which is -90 degrees.
    PhysicsImage::Create(rigid, fuzzing.image(1), 1, 2, 3, 0.5f, 1, 1, 3, 1);
    PhysicsImage::Create(removed, nullptr, 4, 5, 6, 1, 2, 2, 2, 0);
    excludeids(1, 3);
    excludeids(4, 0)->remove();
    excludeids(2, 5);
    CollisionArea::Create(1, 0, 0, 7, 10, 0);
    CollisionArea::Create(0, 1, 1, 8, 4, 5)->remove();
    ccollide::Create(weak, a, 1, 2, 3, 4, 5, 6);
    ccollide::Create(removed, b, 6, 5, 4, 3, 2, 1);
}

std::vector<std::pair<std::string, std::vector<std::uint8_t>>> seedsnapshots(
    const SnapshotHooksForFuzzing& fuzzing) {
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> seeds;
    restart();
    buildsmallworld(fuzzing);
    seeds.emplace_back("small-world", saveworld(fuzzing.hooks()));
    substeps = 2;
    sweepsegments = 1;
    stepphysics(20);
    // Set after the steps, so they ran with the earlier choice.
    broadphase = Broadphase::direct;
    seeds.emplace_back("small-world-stepped", saveworld(fuzzing.hooks()));
    while (verletcount > 0) verlets[0]->remove();
    while (constraintcount > 0) constraints[0]->remove();
    seeds.emplace_back("removed-but-named", saveworld(fuzzing.hooks()));
    restart();
    seeds.emplace_back("empty-world", saveworld(fuzzing.hooks()));
    shutdownphysics();
    return seeds;
}

}  // namespace fuzz
