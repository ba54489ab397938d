// The cloth hangs whole by itself and tears under a heavy ball.
#include "scene_world.h"

namespace {

using ClothScene = SceneWorld;

TEST_F(ClothScene, HangsWholeByItself) {
    open("cloth");
    const double threads = scenes::reading(*sample, "threads");
    run(400);
    EXPECT_EQ(scenes::reading(*sample, "threads"), threads);
}

TEST_F(ClothScene, TearsUnderAHeavyBall) {
    open("cloth");
    const double threads = scenes::reading(*sample, "threads");
    run(100);  // let it settle first
    press('B');
    run(400);
    EXPECT_LT(scenes::reading(*sample, "threads"), threads - 10);
}

}  // namespace
