/*
 * Runs the sandbox scene frame by frame with scripted key presses and checks what each key adds,
 * removes or moves. A press is filed under a frame number, and run sets that number before it
 * updates the frame. Particle places and IDs are counted from the built scene, which has 1214
 * particles and 1203 as its next ID, so a change to the scene shifts the numbers in nearly every
 * test. Random numbers come from a fixed sequence, which makes colours predictable.
 */
#include <gtest/gtest.h>

#include <physics/physics.h>
#include <sandbox/frame.h>
#include <scenes/sandbox.h>
#include <scenes/scripted_input.h>

#include "support/fresh_world.h"

using namespace physics;
using scenes::keyc;
using scenes::keyd;
using scenes::keyspace;

namespace {

// Hands out a fixed sequence of numbers, so colours can be checked.
class FixedRandom {
public:
    explicit FixedRandom(std::vector<double> values) : values(std::move(values)) {}
    // The range asked for is ignored, and the sequence starts again after its last value. It must
    // not be empty, since the remainder would then divide by zero.
    double operator()(double, double) { return values[next++ % values.size()]; }
    std::vector<double> values;
    size_t next = 0;
};

}  // namespace

class SandboxFrames : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        scenes::sandbox::configureworld(1024, 768);
        scene = scenes::sandbox::buildscene();
    }

    // Runs frames first .. last with the scripted presses.
    void run(int first, int last) {
        for (int frame = first; frame <= last; ++frame) {
            input.setframe(frame);
            // std::ref keeps one shared position in the sequence: copies of the wrapper still
            // advance this object's counter.
            sandbox::updateframe(scene, input, std::ref(random));
        }
    }

    scenes::sandbox::Scene scene;
    scenes::ScriptedInput input;
    FixedRandom random{{100.0, 254.99, 180.5}};
};

TEST_F(SandboxFrames, SceneCountsAndTheFirstFramesText) {
    EXPECT_EQ(verletcount, 1214);
    EXPECT_EQ(constraintcount, 13);
    EXPECT_EQ(polysegcount, 2);
    EXPECT_EQ(scene.nextid, 1203);
    run(1, 1);
    EXPECT_EQ(scenes::sandbox::particlecounttext(), "Particles: 1214");
}

// The ball lands at place 1214 with ID -1 and uses up no ID. The block's 100 particles follow at
// 1215 to 1314 with IDs 1203 to 1302, which leaves 1303 as the next.
TEST_F(SandboxFrames, KeysAddBodies) {
    input.press(2, keyd);
    input.press(3, keyc);
    run(1, 3);
    EXPECT_EQ(verletcount, 1214 + 1 + 100);
    const Verlet& ball = *verlets[1214];
    EXPECT_EQ(ball.mass, 100000.0f);
    EXPECT_EQ(ball.ID, -1);
    EXPECT_EQ(ball.Siz, 10.0f);
    EXPECT_EQ(verlets[1215]->ID, 1203) << "the block takes the next IDs";
    EXPECT_EQ(verlets[1314]->ID, 1302);
    EXPECT_EQ(scene.nextid, 1303);
}

TEST_F(SandboxFrames, TwoPressesInOneFrameActAsOne) {
    input.press(1, keyd);
    input.press(1, keyd);
    input.press(1, keyc);
    input.press(1, keyc);
    run(1, 2);
    EXPECT_EQ(verletcount, 1214 + 1 + 100);
}

// Releasing takes away one constraint, 13 to 12. Re-arming adds four constraints and three
// particles, one of the four being the new release link, and the next release removes one again,
// 16 to 15.
TEST_F(SandboxFrames, SpaceReleasesThenRearmsThenReleases) {
    input.press(1, keyspace);
    run(1, 1);
    EXPECT_EQ(scene.sling, scenes::sandbox::Sling::released);
    EXPECT_EQ(constraintcount, 12);
    EXPECT_EQ(verletcount, 1214);

    input.press(2, keyspace);
    run(2, 2);
    EXPECT_EQ(scene.sling, scenes::sandbox::Sling::armed);
    EXPECT_EQ(constraintcount, 16);
    EXPECT_EQ(verletcount, 1217);
    // The projectile's three particles share one ID, so re-arming uses up a single ID.
    for (int i = 1214; i < 1217; ++i) EXPECT_EQ(verlets[i]->ID, 1203);
    EXPECT_EQ(scene.releaselink->v1, scene.armtip);
    EXPECT_EQ(scene.releaselink->v2, verlets[1214]);

    input.press(3, keyspace);
    run(3, 3);
    EXPECT_EQ(scene.sling, scenes::sandbox::Sling::released);
    EXPECT_EQ(constraintcount, 15);
}

// Places and IDs advance at different rates: a projectile takes three places but one ID, a block
// 100 of each. The block therefore starts at place 1217 with ID 1204, and the second projectile at
// place 1317 with ID 1304.
TEST_F(SandboxFrames, RearmedProjectilesTakeTheNextIds) {
    input.press(1, keyspace);
    input.press(2, keyspace);  // re-armed with ID 1203
    input.press(3, keyspace);
    input.press(4, keyc);      // IDs 1204 .. 1303
    input.press(5, keyspace);  // re-armed with ID 1304
    run(1, 5);
    EXPECT_EQ(verlets[1214]->ID, 1203);
    EXPECT_EQ(verlets[1217]->ID, 1204);
    EXPECT_EQ(verlets[1317]->ID, 1304);
    EXPECT_EQ(scene.nextid, 1305);
}

// The fractions are cut off, not rounded: 254.99 gives 254 and 180.5 gives 180.
TEST_F(SandboxFrames, RearmColoursTheProjectileWithTruncatedRandomNumbers) {
    input.press(1, keyspace);
    input.press(2, keyspace);
    run(1, 2);
    for (int i = 1214; i < 1217; ++i) {
        EXPECT_EQ(verlets[i]->r, 100);
        EXPECT_EQ(verlets[i]->g, 254);
        EXPECT_EQ(verlets[i]->b, 180);
    }
    EXPECT_EQ(verlets[1214]->mass, 0.04f);
    EXPECT_EQ(verlets[1214]->friccr, 0.9f);
    EXPECT_EQ(verlets[1215]->friccr, 0.2f);
}

TEST_F(SandboxFrames, RearmPutsTheLeverBackKeepingItsVelocity) {
    input.press(1, keyspace);
    // The frames after the release give the lever time to swing away from its starting place and
    // pick up speed.
    run(1, 30);
    struct Start {
        std::shared_ptr<Verlet> particle;
        float x, y;
    };
    const Start starts[] = {{scene.armtip, 0, 650},
                            {scene.weighttop, 130, 650},
                            {scene.weightright, 140, 660},
                            {scene.weightleft, 120, 660}};
    std::vector<std::pair<float, float>> velocities;
    for (const auto& start : starts) {
        // Taken before the key press, as re-arming changes the positions these differences are
        // made from.
        velocities.emplace_back(start.particle->X - start.particle->OX,
                                start.particle->Y - start.particle->OY);
    }
    input.press(31, keyspace);
    input.setframe(31);
    // Called directly and not through updateframe, so that no step of the simulation moves the
    // particles before they are checked.
    scenes::sandbox::applykeys(scene, input, std::ref(random));
    for (size_t i = 0; i < std::size(starts); ++i) {
        const auto& particle = *starts[i].particle;
        EXPECT_EQ(particle.X, starts[i].x);
        EXPECT_EQ(particle.Y, starts[i].y);
        // The position is set exactly, but the velocity is a difference of floats that were
        // shifted, so it may be off by a rounding error.
        EXPECT_NEAR(particle.X - particle.OX, velocities[i].first, 1e-3f);
        EXPECT_NEAR(particle.Y - particle.OY, velocities[i].second, 1e-3f);
    }
    // With a lever at rest, the checks above would pass even if re-arming reset the velocity to
    // zero.
    EXPECT_NE(velocities[0], std::make_pair(0.0f, 0.0f)) << "the lever was moving";
}
