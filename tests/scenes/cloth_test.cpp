// The cloth hangs whole by itself and tears under a heavy ball; the balls
// come to rest in view, each apart from the others, and the scene says on
// screen what tears it.
#include <cmath>
#include <vector>

#include <scenes/view.h>

#include "scene_world.h"

namespace {

class ClothScene : public SceneWorld {
protected:
    void SetUp() override {
        SceneWorld::SetUp();
        open("cloth");
    }

    // The particles after the cloth's own, which are the first registered.
    static std::vector<const physics::Verlet*> balls(int32_t clothparticles) {
        std::vector<const physics::Verlet*> found;
        for (int32_t i = clothparticles; i < physics::verletcount; ++i) {
            found.push_back(physics::verlets[i].get());
        }
        return found;
    }
};

TEST_F(ClothScene, HangsWholeByItself) {
    const double links = scenes::reading(*sample, "links");
    run(400);
    EXPECT_EQ(scenes::reading(*sample, "links"), links);
}

TEST_F(ClothScene, TearsUnderAHeavyBall) {
    const double links = scenes::reading(*sample, "links");
    run(100);  // let it settle first
    press('B');
    run(400);
    EXPECT_LT(scenes::reading(*sample, "links"), links - 10);
}

// Three balls, one after another, through the cloth and onto the world's
// bottom edge: each whole in the window, none inside another.
TEST_F(ClothScene, BallsComeToRestInViewEachApart) {
    const int32_t clothparticles = physics::verletcount;
    for (int drop = 0; drop < 3; ++drop) {
        press('B');
        run(150);
    }
    run(250);
    const std::vector<const physics::Verlet*> dropped = balls(clothparticles);
    ASSERT_EQ(dropped.size(), 3u);
    for (const physics::Verlet* ball : dropped) {
        SCOPED_TRACE("the ball at " + std::to_string(ball->X) + ", " + std::to_string(ball->Y));
        EXPECT_LT(std::abs(ball->Y - ball->OY), 0.05f) << "still falling";
        const scenes::WindowPoint topleft =
            scenes::towindow(ball->X - ball->Siz, ball->Y - ball->Siz);
        const scenes::WindowPoint bottomright =
            scenes::towindow(ball->X + ball->Siz, ball->Y + ball->Siz);
        EXPECT_GE(topleft.x, 0.0f);
        EXPECT_GE(topleft.y, 0.0f);
        EXPECT_LE(bottomright.x, width);
        EXPECT_LE(bottomright.y, height);
        for (const physics::Verlet* other : dropped) {
            if (other == ball) continue;
            EXPECT_GT(std::hypot(ball->X - other->X, ball->Y - other->Y),
                      ball->Siz + other->Siz - 1.0f);
        }
    }
}

// The scene's own line, in the window: B tears the cloth, a drag does not.
TEST_F(ClothScene, SaysOnScreenWhatTearsIt) {
    run(1);
    int lines = 0;
    for (const platform::Call& call : window.calls()) {
        if (call.name != "drawtext" || call.text.find("B drops") == std::string::npos) continue;
        ++lines;
        EXPECT_NE(call.text.find("drag"), std::string::npos) << call.text;
        EXPECT_GE(call.args[0], 0.0);
        EXPECT_GE(call.args[1], 0.0);
        EXPECT_LT(call.args[0], width);
        EXPECT_LT(call.args[1], height);
    }
    EXPECT_EQ(lines, 1);
}

}  // namespace
