// The scene's own particle type floats at the water line because the engine
// calls its update; plain particles, which know no water, reach the floor.
#include <typeinfo>

#include "scene_world.h"

namespace {

class CustomParticleScene : public SceneWorld {
protected:
    void SetUp() override {
        SceneWorld::SetUp();
        open("custom particle");
    }

    // Particles of the scene's own type, told apart by their dynamic type;
    // the tank's corners (radius 0) are left out.
    struct Census {
        int32_t derived = 0;
        int32_t plain = 0;
    };

    // Checks that every derived particle floats with `depth` of its radius
    // under the water line and every plain one rests on the floor.
    Census checksettled(float depth) const {
        Census census;
        const double line = scenes::reading(*sample, "water line");
        const double floor = scenes::reading(*sample, "floor");
        for (int32_t i = 0; i < physics::verletcount; ++i) {
            const physics::Verlet& particle = *physics::verlets[i];
            if (particle.Siz <= 0.0f) continue;
            if (typeid(particle) != typeid(physics::Verlet)) {
                ++census.derived;
                EXPECT_NEAR(particle.Y, line + depth * particle.Siz, 1.0) << "particle " << i;
            } else {
                ++census.plain;
                EXPECT_NEAR(particle.Y, floor - particle.Siz, 1.0) << "particle " << i;
            }
        }
        return census;
    }

    static constexpr int settled = 900;  // frames
};

TEST_F(CustomParticleScene, DerivedParticlesFloatAtTheWaterLineAndPlainOnesSink) {
    run(settled);
    const Census census = checksettled(0.0f);
    EXPECT_GT(census.derived, 0);
    EXPECT_GT(census.plain, 0);
    EXPECT_NEAR(scenes::reading(*sample, "floats' mean depth"), 0.0, 1.0);
    EXPECT_EQ(scenes::reading(*sample, "stones on the floor"), census.plain);
}

// Wholly under, a float is lifted by `buoyancy` gravities, so it floats
// with 1 / buoyancy of its height under: its centre (1 - 2 / buoyancy)
// radii above the line.
TEST_F(CustomParticleScene, FloatsRideHigherTheMoreBuoyantTheyAre) {
    struct Case {
        float buoyancy;
        float depth;  // of the centre under the line, in radii
    };
    for (const Case& c : {Case{4.0f, -0.5f}, Case{1.6f, 0.25f}}) {
        setknob("buoyancy", c.buoyancy);
        rebuild();
        run(settled);
        checksettled(c.depth);
    }
}

TEST_F(CustomParticleScene, KeysDropAFloatOfTheOwnTypeAndAPlainStone) {
    run(settled);
    const Census before = checksettled(0.0f);
    press('F');
    press('S');
    run(settled);
    const Census after = checksettled(0.0f);
    EXPECT_EQ(after.derived, before.derived + 1);
    EXPECT_EQ(after.plain, before.plain + 1);
}

}  // namespace
