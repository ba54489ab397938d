// In the ghosts scene, ghosts fall through everything, each drop landing
// beside the earlier ones, hidden particles are not drawn yet hold up the
// balls on them, and a hidden link is not drawn yet holds its weight; the
// reveal key draws what was hidden.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <scenes/view.h>

#include "scene_world.h"

namespace {

using Particles = std::vector<const physics::Verlet*>;

// Whether the oval call is the one drawn for the particle: its box centred
// on the particle's window point, its half width the particle's radius.
bool ovalof(const platform::Call& call, const physics::Verlet& v) {
    if (call.name != "drawoval") return false;
    const scenes::WindowPoint centre = scenes::towindow(v.X, v.Y);
    return std::abs(call.args[0] + call.args[2] / 2 - centre.x) <= 1.5 &&
           std::abs(call.args[1] + call.args[3] / 2 - centre.y) <= 1.5 &&
           std::abs(call.args[2] / 2 - v.Siz * physics::zoomx) <= 1.0;
}

// Whether the line call joins the link's two particles, either way round.
bool lineof(const platform::Call& call, const physics::Constraint& c) {
    if (call.name != "drawline") return false;
    const scenes::WindowPoint a = scenes::towindow(c.v1->X, c.v1->Y);
    const scenes::WindowPoint b = scenes::towindow(c.v2->X, c.v2->Y);
    const auto near = [](double x, double y, scenes::WindowPoint p) {
        return std::abs(x - p.x) <= 2.0 && std::abs(y - p.y) <= 2.0;
    };
    const std::vector<double>& e = call.args;
    return (near(e[0], e[1], a) && near(e[2], e[3], b)) ||
           (near(e[0], e[1], b) && near(e[2], e[3], a));
}

double distance(const physics::Verlet& a, const physics::Verlet& b) {
    return std::hypot(double{a.X} - b.X, double{a.Y} - b.Y);
}

bool atrest(const physics::Verlet& v) {
    return std::abs(v.X - v.OX) < 0.05f && std::abs(v.Y - v.OY) < 0.05f;
}

class GhostsScene : public SceneWorld {
protected:
    void SetUp() override {
        SceneWorld::SetUp();
        open("ghosts and hidden records");
    }

    // The registered particles with a radius (not a segment's end) for which
    // `pick` holds.
    template <class Pick>
    static Particles particles(Pick pick) {
        Particles found;
        for (int32_t i = 0; i < physics::verletcount; ++i) {
            const physics::Verlet& v = *physics::verlets[i];
            if (v.Siz > 0 && pick(v)) found.push_back(&v);
        }
        return found;
    }
    static Particles ghosts() {
        return particles([](const physics::Verlet& v) { return v.ghost != 0; });
    }
    static Particles hidden() {
        return particles([](const physics::Verlet& v) { return v.hidden == 0; });
    }

    bool drawn(const physics::Verlet& v) const {
        return std::ranges::any_of(window.calls(),
                                   [&](const auto& call) { return ovalof(call, v); });
    }
    bool drawn(const physics::Constraint& c) const {
        return std::ranges::any_of(window.calls(),
                                   [&](const auto& call) { return lineof(call, c); });
    }
};

// The pile: what is not a ghost below where the ghosts start, across them.
TEST_F(GhostsScene, GhostsFallThroughThePileAndTheCupOntoTheGround) {
    const Particles falling = ghosts();
    ASSERT_FALSE(falling.empty());
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (const physics::Verlet* ghost : falling) {
        left = std::min(left, ghost->X - ghost->Siz);
        right = std::max(right, ghost->X + ghost->Siz);
    }
    const Particles pile = particles([&](const physics::Verlet& v) {
        return v.ghost == 0 && v.active == 1 && left < v.X && v.X < right && v.Y > falling[0]->Y;
    });
    ASSERT_FALSE(pile.empty());

    double deepest = 0.0;  // how far into a pile particle a ghost went, as a share of touching
    for (int frames = 0; frames < 300; ++frames) {
        run(1);
        for (const physics::Verlet* ghost : falling) {
            for (const physics::Verlet* piece : pile) {
                const double share = distance(*ghost, *piece) / (ghost->Siz + piece->Siz);
                deepest = std::max(deepest, 1.0 - share);
            }
        }
    }
    EXPECT_GT(deepest, 0.5) << "the ghosts went round the pile, not through it";
    float pilebottom = std::numeric_limits<float>::lowest();
    for (const physics::Verlet* piece : pile)
        pilebottom = std::max(pilebottom, piece->Y + piece->Siz);
    for (const physics::Verlet* ghost : falling) {
        EXPECT_GT(ghost->Y - ghost->Siz, pilebottom);
        EXPECT_NEAR(ghost->Y, physics::boundsbottom - ghost->Siz, 0.5) << "on the ground";
    }
    EXPECT_EQ(scenes::reading(*sample, "ghosts"), falling.size());
    EXPECT_EQ(scenes::reading(*sample, "ghosts below the cup"), falling.size());

    // More of them, the same way.
    press('G');
    run(300);
    const Particles more = ghosts();
    EXPECT_GT(more.size(), falling.size());
    for (const physics::Verlet* ghost : more) EXPECT_GT(ghost->Y - ghost->Siz, pilebottom);
    EXPECT_EQ(scenes::reading(*sample, "ghosts below the cup"), more.size());
}

// Ghosts pass through one another, so a drop that landed on the earlier ones
// would hide in them. Each further drop lands on the ground beside them:
// after the first, every ghost a radius or more from every other, so each
// shows nearly whole; after the next ones, half a radius, so each shows an
// edge of its own.
TEST_F(GhostsScene, EveryDropLandsWhereNoEarlierGhostIs) {
    for (const double apart : {1.0, 0.5, 0.5}) {  // the least distance of centres, in radii
        press('G');
        run(200);
        const Particles landed = ghosts();
        SCOPED_TRACE(std::to_string(landed.size()) + " ghosts");
        for (const physics::Verlet* ghost : landed) {
            EXPECT_NEAR(ghost->Y, physics::boundsbottom - ghost->Siz, 0.5) << "on the ground";
            for (const physics::Verlet* other : landed) {
                if (other == ghost) continue;
                EXPECT_GE(distance(*ghost, *other), apart * ghost->Siz);
            }
        }
        EXPECT_EQ(scenes::reading(*sample, "ghosts"), landed.size());
    }
}

// The balls: what starts above the hidden particles, within their reach across.
TEST_F(GhostsScene, HiddenParticlesAreNotDrawnYetHoldUpTheBalls) {
    const Particles bowl = hidden();
    ASSERT_FALSE(bowl.empty());
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::lowest();
    for (const physics::Verlet* rim : bowl) {
        left = std::min(left, rim->X);
        right = std::max(right, rim->X);
        bottom = std::max(bottom, rim->Y);
    }
    const Particles balls = particles([&](const physics::Verlet& v) {
        return v.hidden != 0 && v.ghost == 0 && v.active == 1 && left < v.X && v.X < right;
    });
    ASSERT_FALSE(balls.empty());

    run(500);  // time to settle
    for (const physics::Verlet* rim : bowl) EXPECT_FALSE(drawn(*rim)) << "at " << rim->X;
    for (const physics::Verlet* ball : balls) {
        EXPECT_TRUE(drawn(*ball)) << "at " << ball->X;
        EXPECT_LT(ball->Y, bottom) << "fell through";
        EXPECT_TRUE(atrest(*ball)) << "at " << ball->X;
    }
    int touching = 0;
    for (const physics::Verlet* ball : balls) {
        for (const physics::Verlet* rim : bowl) {
            touching += distance(*ball, *rim) <= ball->Siz + rim->Siz + 0.5 ? 1 : 0;
        }
    }
    EXPECT_GT(touching, 0);
    EXPECT_EQ(scenes::reading(*sample, "balls held by hidden particles"), balls.size());
}

TEST_F(GhostsScene, HiddenLinkIsNotDrawnYetHoldsItsSwingingWeight) {
    std::vector<const physics::Constraint*> hiddenlinks;
    std::vector<const physics::Constraint*> shownlinks;
    for (int32_t i = 0; i < physics::constraintcount; ++i) {
        const physics::Constraint* c = physics::constraints[i].get();
        (c->hidden != 0 ? hiddenlinks : shownlinks).push_back(c);
    }
    ASSERT_FALSE(hiddenlinks.empty());
    ASSERT_FALSE(shownlinks.empty());
    const int32_t links = physics::constraintcount;
    std::vector<float> startx;
    for (const physics::Constraint* c : hiddenlinks) startx.push_back(c->v2->X);
    std::vector<float> swing(hiddenlinks.size(), 0.0f);  // the farthest from the start across

    for (int checked = 0; checked < 300; checked += 20) {
        run(20);
        for (const physics::Constraint* c : hiddenlinks) {
            EXPECT_FALSE(drawn(*c)) << "after frame " << frame;
            EXPECT_NEAR(distance(*c->v1, *c->v2), c->Length, 1.0) << "after frame " << frame;
        }
        for (size_t i = 0; i < hiddenlinks.size(); ++i) {
            swing[i] = std::max(swing[i], std::abs(hiddenlinks[i]->v2->X - startx[i]));
        }
        for (const physics::Constraint* c : shownlinks) EXPECT_TRUE(drawn(*c));
    }
    EXPECT_EQ(physics::constraintcount, links);
    for (const float across : swing) EXPECT_GT(across, 100.0f) << "it never swung";
    EXPECT_LT(std::abs(scenes::reading(*sample, "hidden link stretch")), 1.0);
}

TEST_F(GhostsScene, RevealKeyDrawsTheHiddenAndHidesThemAgain) {
    const Particles bowl = hidden();
    std::vector<const physics::Constraint*> hiddenlinks;
    for (int32_t i = 0; i < physics::constraintcount; ++i) {
        if (physics::constraints[i]->hidden != 0)
            hiddenlinks.push_back(physics::constraints[i].get());
    }
    ASSERT_FALSE(bowl.empty());
    ASSERT_FALSE(hiddenlinks.empty());
    press('V');
    run(1);
    for (const physics::Verlet* rim : bowl) EXPECT_TRUE(drawn(*rim)) << "at " << rim->X;
    for (const physics::Constraint* c : hiddenlinks) EXPECT_TRUE(drawn(*c));
    press('V');
    run(1);
    for (const physics::Verlet* rim : bowl) EXPECT_FALSE(drawn(*rim)) << "at " << rim->X;
    for (const physics::Constraint* c : hiddenlinks) EXPECT_FALSE(drawn(*c));
}

}  // namespace
