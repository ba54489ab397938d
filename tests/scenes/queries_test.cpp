// The queries scene shows what a WorldQuery of the world as it stands
// answers: the turret's ray drawn to the first meeting, the box's tint on
// exactly the particles it covers, the mark on the particle nearest the
// cursor; and a drawn box goes on through a snapshot.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <physics/physics.h>
#include <scenes/queries.h>
#include <scenes/samplesnapshot.h>
#include <scenes/view.h>

#include "scene_world.h"

namespace {

using Colour = std::tuple<int32_t, int32_t, int32_t>;

Colour colourof(const physics::Verlet& particle) {
    return {particle.r, particle.g, particle.b};
}

// The scene's questions leave out the fixed particles at the segments' ends.
const physics::QueryFilter pileonly{.inactive = false};

constexpr int32_t pile = 2000;

class QueriesScene : public SceneWorld {
protected:
    void SetUp() override {
        SceneWorld::SetUp();
        open("queries");
        setknob("particles in the pile", pile);
        rebuild();
        layout = scenes::querieslayout(pile);
        own.assign(static_cast<std::size_t>(physics::verletcount), std::nullopt);
    }

    // Whether the last drawing holds exactly this call.
    bool drew(const platform::Call& wanted) const {
        for (const platform::Call& call : window.calls()) {
            if (call == wanted) return true;
        }
        return false;
    }

    // The line drawn from the window point (x, y), other than to (notx, noty).
    std::optional<platform::Call> linefrom(float x, float y, float notx, float noty) const {
        for (const platform::Call& call : window.calls()) {
            if (call.name == "drawline" && call.args[0] == x && call.args[1] == y &&
                !(call.args[2] == notx && call.args[3] == noty)) {
                return call;
            }
        }
        return std::nullopt;
    }

    // Whether a filled circle was drawn about the world point (x, y).
    bool circledabout(float x, float y) const {
        const scenes::WindowPoint centre = scenes::towindow(x, y);
        for (const platform::Call& call : window.calls()) {
            if (call.name == "drawoval" &&
                std::abs(call.args[0] + 0.5 * call.args[2] - centre.x) < 1e-3 &&
                std::abs(call.args[1] + 0.5 * call.args[3] - centre.y) < 1e-3) {
                return true;
            }
        }
        return false;
    }

    // Checks that the particles the box covers, by a query of the world as
    // it stands, carry the tint, every other particle its own colour, and
    // the count; returns how many took their own colour back since the last
    // check.
    int32_t checktint(const scenes::Box& box) {
        const auto covered = physics::WorldQuery().particlesinbox(box.left, box.top, box.right,
                                                                  box.bottom, pileonly);
        EXPECT_EQ(scenes::reading(*sample, "in the box"), static_cast<double>(covered.size()));
        std::set<int32_t> inside;
        for (const auto& particle : covered) inside.insert(particle->index);
        int32_t givenback = 0;
        for (int32_t i = 0; i < physics::verletcount; ++i) {
            const physics::Verlet& particle = *physics::verlets[i];
            if (particle.active != 1) continue;
            const Colour colour = colourof(particle);
            const auto at = static_cast<std::size_t>(i);
            if (inside.contains(i)) {
                if (!tint) tint = colour;
                EXPECT_EQ(colour, *tint) << "particle " << i << " in the box";
            } else if (own[at]) {
                EXPECT_EQ(colour, *own[at]) << "particle " << i << " outside the box";
                givenback += lastinside.contains(i) ? 1 : 0;
            } else {
                own[at] = colour;
            }
        }
        for (const auto& colour : own) {
            if (colour && tint) {
                EXPECT_NE(*colour, *tint) << "the tint is some particle's own";
            }
        }
        lastinside = inside;
        return givenback;
    }

    scenes::QueriesLayout layout;
    // Each particle's colour when first seen outside the box, and the tint.
    std::vector<std::optional<Colour>> own;
    std::optional<Colour> tint;
    std::set<int32_t> lastinside;
};

// Over a whole sweep, at every check, the ray is drawn from the turret to
// where a fresh query says it first meets something, with the normal there
// and a mark; the readings name what it met. It meets particles across the
// pile, and at its ends the walls.
TEST_F(QueriesScene, TheRayDrawnIsTheFirstMeetingAFreshQueryFinds) {
    int32_t particles = 0;
    int32_t walls = 0;
    float leftmost = layout.right;
    float rightmost = layout.left;
    for (int checked = 0; checked < 24; ++checked) {
        run(20);
        SCOPED_TRACE("frame " + std::to_string(frame));
        const scenes::Ray ray = scenes::turretray(layout, frame);
        const physics::WorldQuery fresh;
        const std::optional<physics::RayHit> hit =
            fresh.raycast(ray.x1, ray.y1, ray.x2, ray.y2, pileonly);
        ASSERT_TRUE(hit) << "the ray reaches the floor at any angle";
        const scenes::WindowPoint from = scenes::towindow(ray.x1, ray.y1);
        const scenes::WindowPoint to = scenes::towindow(hit->x, hit->y);
        EXPECT_TRUE(drew({"drawline", {from.x, from.y, to.x, to.y, 1}}));
        const std::optional<platform::Call> normal = linefrom(to.x, to.y, from.x, from.y);
        ASSERT_TRUE(normal) << "no normal drawn from the hit";
        const double normalx = normal->args[2] - normal->args[0];
        const double normaly = normal->args[3] - normal->args[1];
        const double length = std::hypot(normalx, normaly);
        EXPECT_NEAR(normalx / length, hit->normalx, 1e-3);
        EXPECT_NEAR(normaly / length, hit->normaly, 1e-3);
        EXPECT_TRUE(circledabout(hit->x, hit->y)) << "no mark at the hit";

        EXPECT_EQ(scenes::reading(*sample, "ray meets particle"),
                  hit->particle ? hit->particle->index : -1);
        EXPECT_EQ(scenes::reading(*sample, "ray meets wall"), hit->segment ? 1 : 0);
        const int32_t met = fresh.raycastall(
            ray.x1, ray.y1, ray.x2, ray.y2, [](const physics::RayHit&) { return true; }, pileonly);
        EXPECT_EQ(scenes::reading(*sample, "met along the ray"), met);
        if (hit->particle) {
            ++particles;
            leftmost = std::min(leftmost, hit->x);
            rightmost = std::max(rightmost, hit->x);
        } else {
            ++walls;
        }
    }
    EXPECT_GE(particles, 16) << "the ray meets the pile";
    EXPECT_GT(walls, 0) << "and at its ends a wall";
    EXPECT_GT(rightmost - leftmost, 0.6f * (layout.right - layout.left)) << "across the pile";
}

// As the placed box slides through the pile, the particles a fresh query
// finds in it carry its tint, and each it leaves takes its own colour back.
TEST_F(QueriesScene, TheBoxTintsExactlyWhatItCoversAndGivesBackTheColours) {
    int32_t givenback = 0;
    for (int checked = 0; checked < 20; ++checked) {
        run(37);
        SCOPED_TRACE("frame " + std::to_string(frame));
        givenback += checktint(scenes::placedbox(layout, frame));
        EXPECT_EQ(scenes::reading(*sample, "box drawn by the mouse"), 0);
    }
    EXPECT_GT(givenback, 100) << "the box has moved on from many particles";
}

// A box drawn with the mouse tints what it covers at once, paused between
// steps; it stays where it was let go while the world moves on; B gives the
// box back to the scene.
TEST_F(QueriesScene, ABoxDrawnWithTheMouseTintsAtOnceAndStaysWhereLetGo) {
    run(200);
    checktint(scenes::placedbox(layout, frame));
    const float middle = 0.5f * (layout.left + layout.right);
    const float surface = layout.floor - 0.5f * layout.rows * layout.spacing;
    ASSERT_TRUE(sample->press(middle, surface));
    sample->pointer(middle + 300.0f, layout.floor);
    EXPECT_EQ(scenes::reading(*sample, "box drawn by the mouse"), 1);
    EXPECT_GT(scenes::reading(*sample, "in the box"), 200);
    checktint({middle, surface, middle + 300.0f, layout.floor});
    // Dragged back past where it began: the corners swap.
    sample->pointer(middle - 120.0f, surface - 40.0f);
    const scenes::Box drawn{middle - 120.0f, surface - 40.0f, middle, surface};
    EXPECT_GT(checktint(drawn), 200) << "the first box's particles took their colours back";
    sample->release();
    sample->pointer(layout.left, layout.top);  // moves after the release draw nothing
    for (int checked = 0; checked < 4; ++checked) {
        run(25);
        checktint(drawn);
    }
    press('B');
    run(1);
    EXPECT_EQ(scenes::reading(*sample, "box drawn by the mouse"), 0);
    checktint(scenes::placedbox(layout, frame));
}

// The particle marked is the one a fresh query finds nearest the cursor,
// within the reach knob of its edge, or none: over points on and around the
// pile, at several reaches, and after steps with the cursor still.
TEST_F(QueriesScene, TheParticleMarkedIsTheNearestWithinReachOfTheCursor) {
    run(150);
    int32_t marked = 0;
    int32_t unmarked = 0;
    const auto check = [&](float x, float y, float reach) {
        const std::shared_ptr<physics::Verlet> nearest =
            physics::WorldQuery().nearestparticle(x, y, reach, pileonly);
        EXPECT_EQ(scenes::reading(*sample, "under the cursor"), nearest ? nearest->index : -1)
            << "at " << x << ", " << y << " within " << reach;
        window.clear();
        sample->draw();
        if (nearest) {
            EXPECT_TRUE(circledabout(nearest->X, nearest->Y));
            ++marked;
        } else {
            ++unmarked;
        }
    };
    for (const float reach : {0.0f, 4.0f, 15.0f}) {
        setknob("cursor reach", reach);
        for (float x = layout.left - 40.0f; x <= layout.right + 40.0f; x += 53.0f) {
            for (float y = layout.turrety; y <= layout.floor + 40.0f; y += 11.0f) {
                sample->pointer(x, y);
                check(x, y, reach);
            }
        }
    }
    const float x = 0.5f * (layout.left + layout.right);
    const float y = layout.floor - 5.0f;
    sample->pointer(x, y);
    for (int checked = 0; checked < 5; ++checked) {
        run(3);
        check(x, y, 15.0f);
    }
    EXPECT_GT(marked, 100);
    EXPECT_GT(unmarked, 100);
}

// A box drawn with the mouse goes with a snapshot: restored into a fresh
// scene after the world was thrown away, the run goes on to the bit.
TEST_F(QueriesScene, ADrawnBoxGoesOnThroughASnapshot) {
    run(120);
    const float cursorx = layout.left + 260.0f;
    const float cursory = layout.floor - 5.0f;
    sample->press(layout.left + 100.0f, layout.top);
    sample->pointer(cursorx, cursory);
    sample->release();
    run(30);
    const scenes::SampleSnapshot saved = scenes::savesample(*sample, "queries");
    run(60);
    const std::vector<std::uint8_t> world = physics::saveworld(sample->hooks());
    const std::vector<scenes::Reading> readings = sample->readings();

    open("rain");
    run(10);
    for (const scenes::CatalogueEntry& entry : scenes::catalogue()) {
        if (entry.name == "queries") sample = entry.make();
    }
    scenes::restoresample(*sample, "queries", saved);
    EXPECT_EQ(scenes::reading(*sample, "box drawn by the mouse"), 1);
    sample->pointer(cursorx, cursory);  // as the program hands it the mouse again
    run(60);
    EXPECT_TRUE(physics::saveworld(sample->hooks()) == world) << "the worlds differ";
    const std::vector<scenes::Reading> now = sample->readings();
    ASSERT_EQ(now.size(), readings.size());
    for (std::size_t i = 0; i < now.size(); ++i) {
        EXPECT_EQ(now[i].label, readings[i].label);
        EXPECT_EQ(now[i].value, readings[i].value) << now[i].label;
    }
}

}  // namespace
