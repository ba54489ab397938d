#include "application_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include <platform/image.h>
#include <scenes/bodies.h>

namespace solvertests {

namespace {

using physics::Verlet;

// The bridges' knots and the balls share an ID, so the particle pass leaves
// their contacts to the records.
constexpr int32_t ropeid = 1;
constexpr float ballradius = 12.0f;
constexpr float ballmass = 20.0f;
constexpr int32_t firstpileid = 100;  // one ID each from here, so the pile's particles collide
constexpr int32_t firstareaid = 501;  // the areas' IDs, one each in the order they are made
constexpr int32_t areas = 4;
constexpr int32_t circle = 1;  // a CollisionArea of this kind is a circle, of any other a box

// A shepherd's neighbour within this distance is pulled this share of the
// way towards it every update.
constexpr float herdreach = 40.0f;
constexpr float herdpull = 0.02f;

std::shared_ptr<Verlet> ball(float x, float y) {
    return scenes::particle({.x = x, .y = y, .radius = ballradius, .mass = ballmass, .id = ropeid});
}

bool isball(const Verlet& v) {
    return v.Siz == ballradius;
}

bool registered(const physics::Constraint& c) {
    return c.index >= 0 && c.index < physics::constraintcount &&
           physics::constraints[c.index].get() == &c;
}

// A ball's contact with a link, judged at the link's middle, which is all
// the scene needs: the middle nearer to the ball's centre than its radius,
// and not on it, where no direction is known.
struct Touch {
    std::shared_ptr<physics::Constraint> link;
    float depth;
    float normalx;  // from the link to the ball
    float normaly;
    float along;  // where the foot lies, 0 at the first end, 1 at the second
};

std::optional<Touch> touch(const std::shared_ptr<physics::Constraint>& link, const Verlet& ball) {
    const float dx = ball.X - 0.5f * (link->v1->X + link->v2->X);
    const float dy = ball.Y - 0.5f * (link->v1->Y + link->v2->Y);
    const float distance = std::hypot(dx, dy);
    if (distance >= ball.Siz || distance <= 0.0f) return std::nullopt;
    return Touch{link, ball.Siz - distance, dx / distance, dy / distance, 0.5f};
}

// Records the ball's deepest contact, if any: the ball and the link's moving
// ends share the depth by their masses.
bool recordcontact(const std::shared_ptr<Verlet>& ball) {
    std::optional<Touch> deepest;
    for (int32_t k = 0; k < physics::constraintcount; ++k) {
        const std::shared_ptr<physics::Constraint>& link = physics::constraints[k];
        if (!link->v1 || !link->v2 || link->v1->ID != ropeid || link->v2->ID != ropeid) continue;
        const std::optional<Touch> found = touch(link, *ball);
        if (found && (!deepest || found->depth > deepest->depth)) deepest = found;
    }
    if (!deepest) return false;
    const Verlet& first = *deepest->link->v1;
    const Verlet& second = *deepest->link->v2;
    const float linkmass = first.mass + second.mass;
    const float ballshare = linkmass / (linkmass + ball->mass);
    const float linkpush = deepest->depth * (1.0f - ballshare);
    const float firstpush = first.active == 1 ? linkpush * (1.0f - deepest->along) : 0.0f;
    const float secondpush = second.active == 1 ? linkpush * deepest->along : 0.0f;
    const float ballpush = deepest->depth * ballshare;
    physics::ccollide::Create(
        deepest->link, ball, first.X - deepest->normalx * firstpush,
        first.Y - deepest->normaly * firstpush, second.X - deepest->normalx * secondpush,
        second.Y - deepest->normaly * secondpush, ball->X + deepest->normalx * ballpush,
        ball->Y + deepest->normaly * ballpush);
    return true;
}

bool inside(const physics::CollisionArea& area, const Verlet& v) {
    if (area.typ == circle) {
        const double dx = static_cast<double>(v.X) - area.x;
        const double dy = static_cast<double>(v.Y) - area.y;
        return dx * dx + dy * dy < static_cast<double>(area.radius) * area.radius;
    }
    return v.X > area.x && v.X < area.x + area.xlen && v.Y > area.y && v.Y < area.y + area.ylen;
}

void putlittleendian(std::uint32_t word, std::vector<std::uint8_t>& out) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(word >> shift));
}

}  // namespace

int32_t Shepherd::update() {
    bool moved = false;
    for (const int32_t neighbour : {index - 1, index + 1}) {
        if (neighbour < 0 || neighbour >= physics::verletcount) continue;
        Verlet& other = *physics::verlets[neighbour];
        if (std::hypot(X - other.X, Y - other.Y) > herdreach) continue;
        const float x = other.X + (X - other.X) * herdpull;
        const float y = other.Y + (Y - other.Y) * herdpull;
        moved = moved || x != other.X || y != other.Y;
        other.X = x;
        other.Y = y;
    }
    if (moved) ++herded;
    return Verlet::update();
}

ApplicationScene::ApplicationScene()
    : plank_(std::make_shared<platform::Image>(
          4, 2, std::vector<std::uint8_t>(4 * 2 * 4, std::uint8_t{200}))) {}

void ApplicationScene::build() {
    physics::setbounds(0, 0, 1000, 700);
    physics::setactivearea(0, 0, 1000, 700);
    physics::gravityy = 0.15f;
    physics::collisionresponse = 0.5f;
    scenes::outline({{0, 20}, {0, 680}, {1000, 680}, {1000, 20}});
    scenes::outline({{600, 680}, {600, 300}});  // the pile's wall

    // Two bridges, rigid above and elastic below; every other link carries
    // the plank, half of them measuring their rotation.
    linksmade_ = 0;
    linksremoved_ = 0;
    const scenes::RopeDef bridges[] = {{.from = {40, 250},
                                        .to = {540, 250},
                                        .sag = 30,
                                        .links = 25,
                                        .knot = {.radius = 3, .mass = 1, .id = ropeid},
                                        .colour = {},
                                        .link = {.elasticity = 1.0f, .breakpoint = 3}},
                                       {.from = {40, 450},
                                        .to = {540, 450},
                                        .sag = 40,
                                        .links = 25,
                                        .knot = {.radius = 3, .mass = 1, .id = ropeid},
                                        .colour = {},
                                        .link = {.elasticity = 2.0f, .breakpoint = 8}}};
    for (const scenes::RopeDef& bridge : bridges) {
        const auto links = scenes::hangrope(bridge);
        for (size_t k = 0; k < links.size(); k += 2) {
            scenes::picture(links[k], plank_, {.measurerotation = k % 4 == 0});
        }
        linksmade_ += static_cast<int32_t>(links.size());
    }

    // A pile behind its wall, every other particle a shepherd: wherever the
    // parallel solver cuts the registry into blocks for its threads, a
    // shepherd and the neighbour it moves lie on either side of a cut.
    for (int32_t i = 0; i < 396; ++i) {
        const scenes::ParticleDef def{.x = 615.0f + static_cast<float>(i % 36) * 10.0f,
                                      .y = 320.0f + static_cast<float>(i / 36) * 10.0f,
                                      .radius = 3.0f + 0.7f * static_cast<float>(i % 3),
                                      .id = firstpileid + i,
                                      .velocityx = static_cast<float>(i % 5) - 2.0f,
                                      .friction = 0.05f};
        if (i % 2 == 1) {
            scenes::particle<Shepherd>(def);
        } else {
            scenes::particle(def);
        }
    }
    for (int32_t k = 0; k < 5; ++k) ball(100.0f + 85.0f * static_cast<float>(k), 80.0f);

    // Boxes of two kinds (any but a circle's) and a circle.
    physics::CollisionArea::Create(2, 640, 300, firstareaid, 300, 150);        // over the pile
    physics::CollisionArea::Create(circle, 290, 270, firstareaid + 1, 80, 0);  // round a bridge
    physics::CollisionArea::Create(0, 0, 400, firstareaid + 2, 120, 200);      // sliding
    contactrecords_ = 0;
    inside_.assign(areas, 0);
}

void ApplicationScene::between(int step) {
    physics::ccollide::update();
    // The sliding area crosses the bridges and the pile.
    for (int32_t k = 0; k < physics::collisionareacount; ++k) {
        physics::CollisionArea& area = *physics::collisionareas[k];
        if (area.ID == firstareaid + 2) area.x = static_cast<float>((step * 4) % 900);
    }
    // Records added and taken out as an application does, each taking
    // another's place in its registry or list.
    if ((step == 60 || step == 150) && physics::verletcount > 0) {
        physics::verlets[physics::verletcount / 2]->remove();
    }
    if (step == 90) physics::collisionareas[0]->remove();
    if (step == 100 && physics::constraintcount > 0) {
        physics::constraints[physics::constraintcount / 3]->remove();
        ++linksremoved_;
    }
    if (step == 110) physics::imagelist.front()->remove();
    if (step == 120) {
        ball(200, 60);
        ball(420, 60);
    }
    if (step == 130) physics::CollisionArea::Create(circle, 800, 600, firstareaid + 3, 60, 0);
}

std::vector<uint32_t> ApplicationScene::after() {
    for (int32_t i = 0; i < physics::verletcount; ++i) {
        if (isball(*physics::verlets[i]) && recordcontact(physics::verlets[i])) ++contactrecords_;
    }
    std::vector<uint32_t> report;
    for (int32_t k = 0; k < physics::collisionareacount; ++k) {
        const physics::CollisionArea& area = *physics::collisionareas[k];
        std::vector<uint32_t> positions;
        for (int32_t i = 0; i < physics::verletcount; ++i) {
            if (inside(area, *physics::verlets[i])) positions.push_back(static_cast<uint32_t>(i));
        }
        report.push_back(static_cast<uint32_t>(area.ID));
        report.push_back(static_cast<uint32_t>(positions.size()));
        report.insert(report.end(), positions.begin(), positions.end());
        const int32_t ordinal = area.ID - firstareaid;
        if (ordinal >= 0 && ordinal < areas) {
            inside_[ordinal] += static_cast<int32_t>(positions.size());
        }
    }
    return report;
}

physics::SnapshotHooks ApplicationScene::hooks() const {
    physics::SnapshotHooks hooks;
    hooks.imagekey = [plank = plank_](const std::shared_ptr<platform::Image>& image) {
        if (image != plank) throw std::invalid_argument("an image the scene did not make");
        return std::string("plank");
    };
    hooks.imagefromkey = [plank = plank_](const std::string& key) {
        return key == "plank" ? plank : std::shared_ptr<platform::Image>();
    };
    hooks.particletypes.add<Shepherd>(
        "shepherd", [] { return std::make_shared<Shepherd>(); },
        [](const Shepherd& shepherd, std::vector<std::uint8_t>& out) {
            putlittleendian(static_cast<std::uint32_t>(shepherd.herded), out);
        },
        [](Shepherd& shepherd, std::span<const std::uint8_t> bytes) {
            if (bytes.size() != 4)
                throw std::invalid_argument("a shepherd's count takes four bytes");
            std::uint32_t word = 0;
            for (size_t i = 0; i < bytes.size(); ++i) word |= std::uint32_t{bytes[i]} << (8 * i);
            shepherd.herded = static_cast<int32_t>(word);
        });
    return hooks;
}

ApplicationScene::Tally ApplicationScene::tally() const {
    Tally tally;
    tally.brokenlinks = linksmade_ - linksremoved_ - physics::constraintcount;
    for (const std::shared_ptr<physics::PhysicsImage>& picture : physics::imagelist) {
        if (!registered(*picture->c) && picture->c->setremove != 0) ++tally.brokenpictured;
    }
    tally.contactrecords = contactrecords_;
    for (int32_t i = 0; i < physics::verletcount; ++i) {
        if (const auto* shepherd = dynamic_cast<const Shepherd*>(physics::verlets[i].get())) {
            tally.herded += shepherd->herded;
        }
    }
    tally.inside = inside_;
    return tally;
}

void ApplicationScene::expecteverypartacted() const {
    const Tally done = tally();
    EXPECT_GT(done.brokenlinks, 0);
    EXPECT_GT(done.brokenpictured, 0);
    EXPECT_GT(done.contactrecords, 0);
    EXPECT_GT(done.herded, 0);
    for (size_t area = 0; area < done.inside.size(); ++area) {
        EXPECT_GT(done.inside[area], 0) << "area " << firstareaid + static_cast<int32_t>(area);
    }
}

}  // namespace solvertests
