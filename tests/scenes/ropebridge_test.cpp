// The rope bridge holds its own weight and breaks under heavy balls, which
// then fall through it into the chasm, whose ground holds the broken bridge
// and the balls.
#include <algorithm>
#include <limits>
#include <ostream>
#include <string>

#include "scene_world.h"

namespace {

using RopeBridgeScene = SceneWorld;

// The lowest point (largest y) of the particles from `first` on.
float lowestparticle(int32_t first) {
    float y = std::numeric_limits<float>::lowest();
    for (int32_t i = first; i < physics::verletcount; ++i) y = std::max(y, physics::verlets[i]->Y);
    return y;
}

// The lowest point of the bridge: of the particles its links join.
float lowestlinked() {
    float y = std::numeric_limits<float>::lowest();
    for (int32_t i = 0; i < physics::constraintcount; ++i) {
        y = std::max({y, physics::constraints[i]->v1->Y, physics::constraints[i]->v2->Y});
    }
    return y;
}

// Whether a segment of the ground passes above the particle's centre: then
// the particle has gone through the ground (the ledges reach the world's
// edges, so every point below the ground's line has a segment above it).
bool belowground(const physics::Verlet& v) {
    for (int32_t i = 0; i < physics::polysegcount; ++i) {
        const physics::Polyseg& s = *physics::polysegs[i];
        const float left = std::min(s.X1, s.X2);
        const float right = std::max(s.X1, s.X2);
        if (s.X1 == s.X2 || v.X < left || v.X > right) continue;  // a wall, or not above
        const float t = (v.X - s.X1) / (s.X2 - s.X1);
        if (s.Y1 + t * (s.Y2 - s.Y1) < v.Y) return true;
    }
    return false;
}

// The particles with a radius (not the segments' ends) below the ground.
int32_t belowground() {
    int32_t count = 0;
    for (int32_t i = 0; i < physics::verletcount; ++i) {
        const physics::Verlet& v = *physics::verlets[i];
        if (v.Siz > 0 && belowground(v)) ++count;
    }
    return count;
}

struct Drops {
    const char* name;
    int presses;
    int apart;  // frames between presses
    float ballmass;
};

std::ostream& operator<<(std::ostream& out, const Drops& drops) {
    return out << drops.name;
}

class RopeBridgeGround : public SceneWorld, public ::testing::WithParamInterface<Drops> {};

// However the balls come, the beads of the broken bridge and the balls stay
// on the ground: on the ledges, against the walls or on the chasm's floor.
TEST_P(RopeBridgeGround, HoldsTheBrokenBridgeAndTheBalls) {
    const Drops& drops = GetParam();
    open("rope bridge");
    setknob("ball mass", drops.ballmass);
    rebuild();
    const int32_t links = physics::constraintcount;
    for (int ball = 0; ball < drops.presses; ++ball) {
        press('B');
        run(1 + drops.apart);
    }
    int32_t most = 0;
    for (int after = 0; after < 600; ++after) {
        run(1);
        most = std::max(most, belowground());
    }
    EXPECT_EQ(scenes::reading(*sample, "balls"), drops.presses);
    EXPECT_LT(physics::constraintcount, links) << "the bridge did not break";
    EXPECT_EQ(most, 0);
}

INSTANTIATE_TEST_SUITE_P(Balls, RopeBridgeGround,
                         ::testing::Values(Drops{"OneBall", 1, 0, 40},
                                           Drops{"FiveInQuickSuccession", 5, 0, 40},
                                           Drops{"FiveHalfASecondApart", 5, 30, 40},
                                           Drops{"TenOfTheHeaviestAtOnce", 10, 0, 200}),
                         [](const ::testing::TestParamInfo<Drops>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(RopeBridgeScene, HoldsItsOwnWeight) {
    open("rope bridge");
    const int32_t links = physics::constraintcount;
    ASSERT_GT(links, 0);
    EXPECT_EQ(scenes::reading(*sample, "links"), links);
    run(400);
    EXPECT_EQ(physics::constraintcount, links);
    EXPECT_EQ(scenes::reading(*sample, "links"), links);
}

TEST_F(RopeBridgeScene, BreaksUnderAFewHeavyBallsThatFallThrough) {
    open("rope bridge");
    const int32_t links = physics::constraintcount;
    run(100);  // let it settle first
    const int32_t firstball = physics::verletcount;
    const float bridgebottom = lowestlinked();
    for (int ball = 0; ball < 3; ++ball) {
        press('B');
        run(60);
    }
    run(200);
    EXPECT_EQ(physics::verletcount, firstball + 3);
    EXPECT_EQ(scenes::reading(*sample, "balls"), 3);
    EXPECT_LT(physics::constraintcount, links);
    EXPECT_EQ(scenes::reading(*sample, "links"), physics::constraintcount);
    // Through the gap, far below where the whole bridge hung.
    EXPECT_GT(lowestparticle(firstball), bridgebottom + 100.0f);
}

}  // namespace
