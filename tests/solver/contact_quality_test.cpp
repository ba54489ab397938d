// The opt-in contact quality: each mechanism on a small fixture, against the
// written step on the same fixture.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <physics/physics.h>

#include "open_world.h"

using namespace physics;

namespace {

using ContactQuality = OpenWorld;

double distance(const Verlet& a, const Verlet& b) {
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

TEST_F(ContactQuality, CoincidentCentresStayTogetherAsWrittenAndSeparateAlongXWhenAsked) {
    for (int32_t separate : {0, 1}) {
        openworld();
        separatecoincident = separate;
        auto first = Verlet::Create(0, 0, 3, 1, 1, 1, 0, 0, 0);
        auto second = Verlet::Create(0, 0, 3, 1, 2, 1, 0, 0, 0);
        stepphysics(1);
        if (separate == 0) {
            EXPECT_EQ(distance(*first, *second), 0.0);
            continue;
        }
        EXPECT_LT(first->X, second->X);  // the first of the pair to the left
        EXPECT_EQ(first->Y, 0.0f);
        EXPECT_EQ(second->Y, 0.0f);
        stepphysics(60);
        EXPECT_GT(distance(*first, *second), 5.9);
    }
}

// Three particles stacked on a floor under the sandbox's gravity: the
// written single pass leaves them sunk into one another; more passes hold
// them apart.
TEST_F(ContactQuality, AStackComesToRestWithSmallOverlapsWithMorePasses) {
    const auto deepestoverlap = [](int32_t passes) {
        openworld();
        gravityy = 0.1f;
        contactpasses = passes;
        Polyseg::Create(-100, 100, 100, 100, 0, 0);
        std::vector<std::shared_ptr<Verlet>> stack;
        for (int i = 0; i < 3; ++i)
            stack.push_back(Verlet::Create(0, 94.0f - 6 * i, 3, 1, i + 1, 1, 0, 0, 0));
        stepphysics(600);
        double deepest = 0.0;
        for (int i = 0; i + 1 < 3; ++i)
            deepest = std::max(deepest, 6.0 - distance(*stack[i], *stack[i + 1]));
        const double lowest = 100.0 - stack[0]->Y;
        EXPECT_GT(lowest, 2.9) << passes << " passes: the bottom particle sank into the floor";
        return deepest;
    };
    const double written = deepestoverlap(1);
    const double firm = deepestoverlap(8);
    EXPECT_GT(written, 1.0);  // a third of a radius
    EXPECT_LT(firm, 0.3);     // a tenth of one
    EXPECT_LT(firm, written / 4);
}

}  // namespace
