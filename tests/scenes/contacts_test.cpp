// The contact records alone keep the ball on the rope: without them it falls
// through to the floor.
#include "scene_world.h"

namespace {

class ContactsScene : public SceneWorld {
protected:
    void SetUp() override {
        SceneWorld::SetUp();
        open("contact records");
    }

    // The biggest particle; the rope's knots are small.
    static const physics::Verlet& ball() {
        const physics::Verlet* biggest = physics::verlets[0].get();
        for (int32_t i = 1; i < physics::verletcount; ++i) {
            if (physics::verlets[i]->Siz > biggest->Siz) biggest = physics::verlets[i].get();
        }
        return *biggest;
    }

    static float floory() { return physics::polysegs[0]->Y1; }

    static constexpr int fallen = 200;  // frames for the ball to reach the rope or the floor
};

TEST_F(ContactsScene, TheRecordsHoldTheBallOnTheRope) {
    run(fallen);
    for (int checked = 0; checked < 10; ++checked) {
        run(30);
        EXPECT_EQ(scenes::reading(*sample, "records applied by the last step"), 1)
            << "frame " << frame;
        EXPECT_GT(scenes::reading(*sample, "ball over rope"), 0.5 * ball().Siz)
            << "frame " << frame;
        EXPECT_LT(ball().Y, floory() - 4 * ball().Siz) << "frame " << frame;
        EXPECT_EQ(physics::ccollidecount, 0) << "every record applied";
    }
}

TEST_F(ContactsScene, SwitchedOffTheBallFallsThroughToTheFloor) {
    press('C');
    run(fallen);
    for (int checked = 0; checked < 5; ++checked) {
        run(30);
        EXPECT_EQ(scenes::reading(*sample, "records applied by the last step"), 0)
            << "frame " << frame;
        EXPECT_LT(scenes::reading(*sample, "ball over rope"), -ball().Siz) << "frame " << frame;
        EXPECT_NEAR(ball().Y, floory() - ball().Siz, 1.0f) << "frame " << frame;
    }
}

// Drops it again from above the rope, records on or off.
TEST_F(ContactsScene, KeyBDropsTheBallAgainFromAboveTheRope) {
    press('C');
    run(fallen);
    ASSERT_LT(scenes::reading(*sample, "ball over rope"), 0);
    press('C');
    press('B');
    run(1);
    EXPECT_GT(scenes::reading(*sample, "ball over rope"), 100);
    run(fallen);
    EXPECT_GT(scenes::reading(*sample, "ball over rope"), 0.5 * ball().Siz);
}

}  // namespace
