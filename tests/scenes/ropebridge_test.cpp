// The rope bridge holds its own weight and breaks under heavy balls, which
// then fall through it.
#include <algorithm>
#include <limits>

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
