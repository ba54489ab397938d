#include <gtest/gtest.h>

#include <cmath>

#include <physics/physics.h>
#include <scenes/sandbox.h>

#include "support/fresh_world.h"

using namespace physics;

using SandboxScene = FreshWorld;

TEST_F(SandboxScene, TenSecondsOfStepsStayFiniteAndInsideTheBounds) {
    scenes::sandbox::configureworld(1024, 768);
    const scenes::sandbox::Scene scene = scenes::sandbox::buildscene();
    ASSERT_EQ(verletcount, 1214);
    ASSERT_EQ(constraintcount, 13);
    ASSERT_EQ(polysegcount, 2);
    ASSERT_EQ(scene.nextid, 1203);

    // The segment pass clamps every active particle and then may push it off a
    // segment. An untouched particle therefore ends where clamping left it:
    // with whole-number radii and bounds, exactly inside. A pushed one
    // (Collided 1) moves across its segment, and along it only by the rounding
    // of the foot, a few float steps at these coordinates.
    const float left = static_cast<float>(boundsleft);
    const float top = static_cast<float>(boundstop);
    const float right = static_cast<float>(boundsright);
    const float bottom = static_cast<float>(boundsbottom);
    for (int step = 1; step <= 600; ++step) {
        stepphysics(1);
        ASSERT_EQ(verletcount, 1214);
        ASSERT_EQ(constraintcount, 13) << "nothing in the scene breaks";
        for (int32_t i = 0; i < verletcount; ++i) {
            const Verlet& v = *verlets[i];
            ASSERT_TRUE(std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.OX) &&
                        std::isfinite(v.OY))
                << "particle " << i << " at step " << step;
            if (v.active != 1) continue;
            const float slack = v.Collided == 1 ? 1e-3f : 0.0f;
            ASSERT_GE(v.X - v.Siz, left - slack) << "particle " << i << " at step " << step;
            ASSERT_LE(v.X + v.Siz, right + slack) << "particle " << i << " at step " << step;
            ASSERT_GE(v.Y - v.Siz, top - slack) << "particle " << i << " at step " << step;
            ASSERT_LE(v.Y + v.Siz, bottom + slack) << "particle " << i << " at step " << step;
        }
    }
}
