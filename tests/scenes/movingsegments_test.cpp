// The elevator carries its riders up as it is repositioned, and the funnel's
// friction slows what slides down it.
#include <cmath>
#include <vector>

#include "scene_world.h"

namespace {

// Runs the moving segments scene and checks it through both the physics globals and the scene's
// own readings. The helpers pick out the elevator and its riders by geometry, afresh on each call,
// so their answers follow the world as it steps. The friction tests set the knob and then either
// rebuild, to compare two slides from their start, or keep running, to see the change act on a
// slide under way.
class MovingSegmentsScene : public SceneWorld {
protected:
    void SetUp() override {
        SceneWorld::SetUp();
        open("moving segments");
    }

    // The one horizontal segment: the shaft's walls stand, the funnel slopes.
    static const physics::Polyseg& elevator() {
        for (int32_t i = 0; i < physics::polysegcount; ++i) {
            if (physics::polysegs[i]->Y1 == physics::polysegs[i]->Y2) return *physics::polysegs[i];
        }
        throw std::logic_error("no elevator");
    }

    // The moving particles above the elevator, between its ends.
    static std::vector<const physics::Verlet*> riders() {
        const physics::Polyseg& platform = elevator();
        std::vector<const physics::Verlet*> found;
        for (int32_t i = 0; i < physics::verletcount; ++i) {
            const physics::Verlet& particle = *physics::verlets[i];
            // Y grows downwards, so a smaller Y is higher up. A particle exactly at either end's X
            // does not count.
            if (particle.active == 1 && particle.X > platform.X1 && particle.X < platform.X2 &&
                particle.Y < platform.Y1) {
                found.push_back(&particle);
            }
        }
        return found;
    }

    // The scene's slide speed, averaged over the frames of the first slide.
    double meanslidespeed() {
        // Steps the scene 100 frames from wherever it stands, so call it straight after rebuild()
        // to average the start of the slide.
        double sum = 0.0;
        const int frames = 100;
        for (int i = 0; i < frames; ++i) {
            run(1);
            sum += scenes::reading(*sample, "slide speed");
        }
        return sum / frames;
    }
};

TEST_F(MovingSegmentsScene, RidersRestOnTheElevatorAllTheWayUp) {
    const size_t count = riders().size();
    ASSERT_GT(count, 0u);
    float lastheight = elevator().Y1;
    for (int checked = 0; checked < 8; ++checked) {
        run(40);
        const physics::Polyseg& platform = elevator();
        EXPECT_EQ(platform.v1->Y, platform.Y1) << "its ends move with it";
        EXPECT_EQ(platform.v2->Y, platform.Y2);
        ASSERT_EQ(riders().size(), count) << "frame " << frame;
        for (const physics::Verlet* rider : riders()) {
            // A resting rider's centre is one radius above the platform, give or take half a unit.
            EXPECT_NEAR(platform.Y1 - rider->Y, rider->Siz, 0.5f) << "frame " << frame;
        }
        // The climb is checked from frame 80 on, each height against the one 40 frames earlier.
        if (checked > 0) {
            EXPECT_LT(platform.Y1, lastheight) << "climbing at frame " << frame;
        }
        lastheight = platform.Y1;
    }
    EXPECT_GT(scenes::reading(*sample, "elevator rise"), 300);
    EXPECT_NEAR(scenes::reading(*sample, "riders' rise"), scenes::reading(*sample, "elevator rise"),
                0.5);
}

TEST_F(MovingSegmentsScene, FrictionSlowsTheSlide) {
    setknob("funnel friction", 0.0f);
    rebuild();
    const double without = meanslidespeed();
    setknob("funnel friction", 0.05f);
    rebuild();
    const double with = meanslidespeed();
    EXPECT_GT(with, 0.2) << "they still slide";
    // If the frictionless mean were 2.0, the mean with friction would have to lie between 0.2 and
    // 1.0.
    EXPECT_LT(with, 0.5 * without);
}

// The knob takes effect at the next step, through setfriction.
TEST_F(MovingSegmentsScene, FrictionChangesWhileTheSceneRuns) {
    setknob("funnel friction", 0.0f);
    rebuild();
    run(40);
    setknob("funnel friction", 0.2f);
    run(1);
    for (int32_t i = 0; i < physics::polysegcount; ++i) {
        const physics::Polyseg& segment = *physics::polysegs[i];
        // Leaves out the upright walls (equal X) and the level elevator (equal Y).
        const bool sloped = segment.X1 != segment.X2 && segment.Y1 != segment.Y2;
        if (sloped) {
            EXPECT_EQ(segment.Friction, 0.2f);
        }
    }
    // Read one step after the change, so the halving must come within the next 30 frames.
    const double fast = scenes::reading(*sample, "slide speed");
    run(30);
    EXPECT_LT(scenes::reading(*sample, "slide speed"), 0.5 * fast);
}

}  // namespace
