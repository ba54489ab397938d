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

// The ways to firmer contacts, each on its own.
struct Firmness {
    const char* name;
    void (*set)();
};

const Firmness firmnesses[] = {
    {"8 contact passes", [] { contactpasses = 8; }},
    {"4 sub-steps", [] { substeps = 4; }},
};

// Three particles stacked on a floor under the sandbox's gravity: the
// written single pass leaves them sunk into one another; more passes or
// sub-steps hold them apart.
TEST_F(ContactQuality, AStackComesToRestWithSmallOverlaps) {
    const auto deepestoverlap = [](void (*set)()) {
        openworld();
        gravityy = 0.1f;
        set();
        Polyseg::Create(-100, 100, 100, 100, 0, 0);
        std::vector<std::shared_ptr<Verlet>> stack;
        for (int i = 0; i < 3; ++i)
            stack.push_back(Verlet::Create(0, 94.0f - 6 * i, 3, 1, i + 1, 1, 0, 0, 0));
        stepphysics(600);
        double deepest = 0.0;
        for (int i = 0; i + 1 < 3; ++i)
            deepest = std::max(deepest, 6.0 - distance(*stack[i], *stack[i + 1]));
        const double lowest = 100.0 - stack[0]->Y;
        EXPECT_GT(lowest, 2.9) << "the bottom particle sank into the floor";
        EXPECT_LT(stack[2]->Y - stack[2]->OY, 0.001) << "the stack has not come to rest";
        return deepest;
    };
    const double written = deepestoverlap([] {});
    EXPECT_GT(written, 1.0);  // a third of a radius
    for (const Firmness& firmness : firmnesses) {
        SCOPED_TRACE(firmness.name);
        const double firm = deepestoverlap(firmness.set);
        EXPECT_LT(firm, 0.3);  // a tenth of one
        EXPECT_LT(firm, written / 4);
    }
}

// Sub-steps change how contacts are solved, not how a free particle moves: it
// keeps its velocity in units per step and goes about as far. Damping and
// gravity act within each step too, so the ways differ a little.
TEST_F(ContactQuality, SubStepsMoveAFreeParticleAsOneStepWould) {
    const auto fly = [](int32_t parts) {
        openworld();
        gravityy = 0.07f;
        damping = 0.998f;
        substeps = parts;
        auto v = Verlet::Create(0, -500, 3, 1, 1, 1, -3, 2, 0);  // 3 right, 2 up per step
        stepphysics(100);
        return v;
    };
    const auto written = fly(1);
    for (int32_t parts : {2, 4, 7}) {
        SCOPED_TRACE(parts);
        const auto split = fly(parts);
        EXPECT_NEAR(split->X - split->OX, written->X - written->OX, 0.01);
        EXPECT_NEAR(split->Y - split->OY, written->Y - written->OY, 0.01);
        EXPECT_NEAR(split->X, written->X, 1.0);
        // Less than half a step's gain from gravity per step.
        EXPECT_NEAR(split->Y, written->Y, 0.5 * 0.07 * 100);
        EXPECT_NE(split->Y, written->Y);
    }
}

// A particle pressed by a pile onto a thin floor: as written, a push can
// carry it past the floor in one step and it falls through; swept, it goes
// back to the side it started the step on.
struct Press {
    const char* name;
    void (*build)();
};

const Press presses[] = {
    // Heavy particles bearing down on a light one: one push carries it
    // further than the segment pass looks.
    {"a heavy column on a light particle",
     [] {
         gravityy = 0.07f;
         collisionresponse = 0.5f;
         Polyseg::Create(-40, 100, 40, 100, 0, 0);
         Verlet::Create(0, 96, 3, 0.1f, 1, 1, 0, 0, 0);
         int32_t id = 2;
         for (int row = 0; row < 40; ++row) {
             for (int column = -1; column <= 1; ++column)
                 Verlet::Create(column * 6.0f, 88.0f - row * 7, 3, 1000, id++, 1, 0, 0, 0);
         }
     }},
    // A floor on the world's bottom edge: the clamp remembers the particle
    // below the floor as where it came from.
    {"a heavy particle on a light one on the world's floor",
     [] {
         setbounds(-1000, -1000, 2000, 1100);
         Polyseg::Create(-40, 100, 40, 100, 0, 0);
         Verlet::Create(0, 97, 3, 0.1f, 1, 1, 0, 0, 0);
         Verlet::Create(0, 96, 3, 1000, 2, 1, 0, 0, 0);
     }},
};

TEST_F(ContactQuality, APressedParticlePassesAThinFloorAsWrittenAndNeverWhenSwept) {
    const auto stepsbelow = [](const Press& press, int32_t sweep) {
        openworld();
        press.build();
        sweepsegments = sweep;
        int below = 0;
        for (int step = 0; step < 600; ++step) {
            stepphysics(1);
            for (int32_t i = 0; i < verletcount; ++i) {
                if (verlets[i]->active == 1 && verlets[i]->Y > 100.0f) {
                    ++below;
                    break;
                }
            }
        }
        return below;
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.name);
        EXPECT_GT(stepsbelow(press, 0), 0);
        EXPECT_EQ(stepsbelow(press, 1), 0);
    }
}

}  // namespace
