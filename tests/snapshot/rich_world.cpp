#include "rich_world.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <typeinfo>
#include <vector>

using namespace physics;

namespace {

std::shared_ptr<platform::Image> solidimage(int width, int height, std::uint8_t shade) {
    return std::make_shared<platform::Image>(
        width, height, std::vector<std::uint8_t>(static_cast<size_t>(width * height * 4), shade));
}

std::shared_ptr<Verlet> particle(float x, float y, float radius, int32_t id) {
    return Verlet::Create(x, y, radius, 1.0f, id, 1, 0.0f, 0.0f, 0.05f);
}

}  // namespace

bool loadlift(Floater& floater, std::span<const std::uint8_t> bytes) {
    if (bytes.size() != sizeof floater.lift) return false;
    std::uint32_t bits = 0;
    for (size_t i = 0; i < bytes.size(); ++i) bits |= std::uint32_t{bytes[i]} << (8 * i);
    floater.lift = std::bit_cast<float>(bits);
    return true;
}

RichWorld::RichWorld() : crate(solidimage(6, 4, 90)), ball(solidimage(3, 3, 200)) {}

void RichWorld::build() {
    setbounds(-400, -400, 800, 800);
    setactivearea(-380, -400, 760, 800);  // a band inside the bounds where nothing moves
    gravityy = 0.12f;
    damping = 0.995f;
    collisionresponse = 0.6f;
    iterations = 12;
    contactpasses = 2;
    separatecoincident = 1;
    setview(15.0f, -10.0f);
    setzoom(1.5f, 0.75f);
    zoomcentrex = 120.0f;
    zoomcentrey = 80.0f;

    Polyseg::Create(-350, 300, 350, 300, 0.05f, 0);
    Polyseg::Create(-350, 0, -50, 150, 0.1f, 0);
    Polyseg::Create(300, 300, 320, -100, 0.0f, 0);  // steep: worked on flipped
    removedsegment = Polyseg::Create(0, 0, 10, 10, 0.0f, 0);
    removedsegment->remove();  // its end particles stay registered

    // A pile in every look.
    std::vector<std::shared_ptr<Verlet>> pile;
    for (int i = 0; i < 48; ++i) {
        auto p =
            Verlet::Create(-200.0f + (i % 12) * 14.0f, -100.0f + (i / 12) * 14.0f, 5.0f + i % 3,
                           1.0f + i % 4, 10 + i, 1, 0.3f * (i % 5), 0.0f, 0.05f * (i % 4));
        p->color(40 * (i % 6), 255 - i, 7 * i);
        p->setangle(7.0f * i);
        p->alpha(0.25f + 0.01f * i);
        p->scale(1.0f + 0.1f * (i % 3), 1.0f);
        p->blend(1 + i % 5);
        if (i % 7 == 0) p->hide();
        if (i % 11 == 0) p->setghost();
        if (i % 13 == 0) p->deactivate();
        if (i % 6 == 0) p->attachimage(i % 12 == 0 ? crate : ball);
        pile.push_back(p);
    }
    particle(100, -50, 4, 80);  // two with coincident centres
    particle(100, -50, 4, 81);
    particle(INFINITY, 0, 3, 90);  // not finite, and far out
    particle(NAN, 20, 3, 91);
    Verlet::Create(50, -INFINITY, 3, 1, 92, 0, 0, 0, 0);
    particle(1.0e30f, 1.0e30f, 2, 93);

    auto floater = Verlet::Create<Floater>(0, 200, 8, 2, 100, 1, 0, 0, 0.1f);
    floater->lift = 0.3f;
    auto sinker = Verlet::Create<Floater>(30, 200, 8, 2, 101, 1, 0, 0, 0.1f);
    sinker->lift = 0.05f;
    Verlet::Create<Spinner>(60, 100, 6, 1, 102, 1, 0, 0, 0);

    // A rope from a fixed anchor: rigid and elastic links, every other one
    // solid, one hidden, one so weak it breaks in the first steps.
    auto anchor = Verlet::Create(150, -200, 3, 5, 200, 0, 0, 0, 0);
    auto previous = anchor;
    std::vector<std::shared_ptr<Constraint>> rope;
    for (int i = 1; i <= 10; ++i) {
        auto knot = Verlet::Create(150.0f + 12 * i, -200.0f, 3, 1, 200 + i, 1, 0, 0, 0);
        const float elasticity = i % 3 == 0 ? 2.0f : 1.0f;
        const int32_t breakpoint = i == 6 ? 1 : (i == 8 ? 40 : 0);
        const float length = i == 6 ? 5.0f : -1.0f;  // stretched past its break point at once
        rope.push_back(Constraint::Create(previous, knot, elasticity, breakpoint, i % 2, length));
        previous = knot;
    }
    rope[3]->hide();

    // A triangle, rigid and solid, whose top is then taken out of `verlets`:
    // two constraints still name it and move it.
    auto left = particle(-100, 50, 5, 300);
    auto right = particle(-80, 50, 5, 300);
    removedend = particle(-90, 35, 5, 300);
    auto base = Constraint::Create(left, right, 1, 0, 1, -1);
    Constraint::Create(left, removedend, 1, 0, 1, -1);
    Constraint::Create(right, removedend, 1, 0, 0, 20);
    removedend->remove();

    // A solid constraint out of `constraints`, still in `solidconstraints`,
    // still ridden by an image and named by a contact record.
    removedconstraint = Constraint::Create(pile[1], pile[2], 1, 0, 1, -1);
    removedconstraint->remove();
    auto endless = Constraint::Create(pile[3], pile[4], 1.5f, 0, 0, 14);
    endless->v2 = nullptr;  // the passes pass it over

    PhysicsImage::Create(base, crate, 200, 100, 50, 0.8f, 1.5f, 0.5f, 4, 1);
    PhysicsImage::Create(removedconstraint, ball, 10, 20, 30, 0.5f, 1, 1, 2, 0);
    PhysicsImage::Create(rope[1], nullptr, 1, 2, 3, 1, 1, 1, 3, 1);
    removedpicture = PhysicsImage::Create(rope[2], crate, 9, 9, 9, 1, 1, 1, 3, 0);
    removedpicture->remove();

    IDexc::Create(10, 11);
    excludeids(12, 13);
    excludeids(10, 11);  // duplicates are allowed
    removedexclusion = excludeids(14, 300);
    excludeids(300, 100);
    removedexclusion->remove();

    CollisionArea::Create(1, 0, 0, 7, 30, 0);
    CollisionArea::Create(2, 5, 5, 8, 20, 10);
    removedarea = CollisionArea::Create(1, 9, 9, 9, 9, 9);
    removedarea->remove();

    // Contact records: some made and cleared (the cut registry keeps stale
    // slots), then some waiting for ccollide::update.
    ccollide::Create(base, pile[5], 0, 0, 0, 0, 0, 0);
    ccollide::clear();
    ccollide::Create(rope[0], pile[6], 170, -195, 180, -190, -150, -90);
    ccollide::Create(removedconstraint, removedend, -210, -100, -190, -100, -91, 30);
    // A particle out of `verlets` that only a contact record names.
    auto flung = particle(-60, -60, 4, 301);
    flung->remove();
    ccollide::Create(base, flung, -100, 50, -80, 50, -70, -70);

    loneparticle = particle(33, 44, 5, 400);
    loneparticle->setvelocity(1.5f, -2.5f);
    loneparticle->remove();
}

physics::SnapshotHooks RichWorld::hooks() const {
    physics::SnapshotHooks hooks;
    hooks.imagekey = [crate = crate, ball = ball](const std::shared_ptr<platform::Image>& image) {
        if (image == crate) return std::string("crate");
        if (image == ball) return std::string("ball");
        throw std::invalid_argument("an image of no name");
    };
    hooks.imagefromkey = [crate = crate, ball = ball](const std::string& key) {
        if (key == "crate") return crate;
        if (key == "ball") return ball;
        return std::shared_ptr<platform::Image>();
    };
    hooks.particletypes.add<Floater>(
        "floater", [] { return std::make_shared<Floater>(); },
        [](const Floater& floater, std::vector<std::uint8_t>& out) {
            const auto bits = std::bit_cast<std::uint32_t>(floater.lift);
            for (int shift = 0; shift < 32; shift += 8) out.push_back(std::uint8_t(bits >> shift));
        },
        [](Floater& floater, std::span<const std::uint8_t> bytes) {
            if (!loadlift(floater, bytes)) throw std::invalid_argument("a lift takes four bytes");
        });
    hooks.particletypes.add<Spinner>("spinner");
    return hooks;
}

AccountNames RichWorld::names() const {
    return {[crate = crate.get(), ball = ball.get()](const platform::Image* image) {
                if (image == nullptr) return std::string("none");
                if (image == crate) return std::string("crate");
                if (image == ball) return std::string("ball");
                return std::string("unknown image");
            },
            [](const Verlet& particle) {
                if (const auto* floater = dynamic_cast<const Floater*>(&particle)) {
                    return "floater lift " +
                           std::to_string(std::bit_cast<std::uint32_t>(floater->lift));
                }
                return std::string(typeid(particle).name());
            }};
}
