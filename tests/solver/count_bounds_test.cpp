// The counts a step runs, on either solver: every relaxation pass asked for,
// however many; contact passes and sub-steps, the engine's own quality
// settings, up to their bounds (settings.h), past which they step as the
// bound does.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <physics/physics.h>

#include "open_world.h"

using namespace physics;

namespace {

// A hanging chain of rigid links, and a box too small for the particles in
// it, whose overlaps no number of passes can take away: more relaxation
// passes, contact passes or sub-steps each change the world.
void buildworld() {
    openworld();
    gravityy = 0.1f;
    std::shared_ptr<Verlet> previous = Verlet::Create(-100, -100, 3, 1, 1, 0, 0, 0, 0);
    for (int i = 1; i <= 12; ++i) {
        auto link = Verlet::Create(-100.0f + 12 * i, -100, 3, 1, 1, 1, 0, 0, 0);
        Constraint::Create(previous, link, 1, 0, 0, -1);
        previous = link;
    }
    Polyseg::Create(0, 100, 30, 100, 0.1f, 0);
    Polyseg::Create(0, 70, 0, 100, 0.1f, 0);
    Polyseg::Create(30, 70, 30, 100, 0.1f, 0);
    for (int i = 0; i < 40; ++i) {
        Verlet::Create(3.0f + 6 * (i % 5), 97.0f - 6 * (i / 5), 3, 1, 2 + i, 1, 0, 0, 0);
    }
}

// Every particle's position and velocity after a few steps, bit for bit.
std::vector<uint32_t> stepped(int32_t& count, int32_t value) {
    buildworld();
    count = value;
    stepphysics(5);
    std::vector<uint32_t> state;
    for (int32_t i = 0; i < verletcount; ++i) {
        const Verlet& v = *verlets[i];
        for (float f : {v.X, v.Y, v.OX, v.OY, v.VX, v.VY}) state.push_back(bits(f));
    }
    return state;
}

struct Count {
    const char* name;
    int32_t& value;
    int32_t most;
};

const Count bounded[] = {
    {"contactpasses", contactpasses, maxcontactpasses},
    {"substeps", substeps, maxsubsteps},
};

const Solver solvers[] = {Solver::sequential, Solver::parallel};

using CountBounds = OpenWorld;

TEST_F(CountBounds, AQualityCountPastItsBoundStepsAsTheBound) {
    for (const Solver chosen : solvers) {
        for (const Count& count : bounded) {
            SCOPED_TRACE(std::string(count.name) +
                         (chosen == Solver::parallel ? ", parallel" : ""));
            solver = chosen;
            const std::vector<uint32_t> atbound = stepped(count.value, count.most);
            // Otherwise any clamp near the bound would pass.
            ASSERT_NE(atbound, stepped(count.value, count.most - 1))
                << "the world ignores the count";
            EXPECT_EQ(stepped(count.value, count.most + 1), atbound);
            EXPECT_EQ(stepped(count.value, INT32_MAX), atbound);
        }
    }
}

// Two particles at rest, far apart, on a link so soft that each pass moves
// them a little further: a step from rest is its relaxation passes alone.
std::vector<uint32_t> softlinkafter(Solver chosen, int32_t passes) {
    openworld();
    solver = chosen;
    auto a = Verlet::Create(0, 0, 1, 1, 1, 1, 0, 0, 0);
    auto b = Verlet::Create(300, 40, 1, 2, 2, 1, 0, 0, 0);
    Constraint::Create(a, b, 1000, 0, 0, 100);
    iterations = passes;
    stepphysics(1);
    return {bits(a->X), bits(a->Y), bits(b->X), bits(b->Y)};
}

// A soft link's passes do not depend on how many a step runs, so a step of
// n passes moves its ends exactly as n relaxations by one pass do.
TEST_F(CountBounds, AStepRunsEveryRelaxationPassAskedFor) {
    for (const Solver chosen : solvers) {
        std::vector<uint32_t> fewer;
        for (const int32_t passes : {999, 1000, 1001, 2000}) {
            SCOPED_TRACE(std::to_string(passes) + (chosen == Solver::parallel ? ", parallel" : ""));
            softlinkafter(chosen, 1);
            iterations = 1;
            for (int32_t pass = 1; pass < passes; ++pass) relaxconstraints();
            const std::vector<uint32_t> onebyone{bits(verlets[0]->X), bits(verlets[0]->Y),
                                                 bits(verlets[1]->X), bits(verlets[1]->Y)};
            EXPECT_EQ(softlinkafter(chosen, passes), onebyone);
            // Otherwise a cap would pass unseen.
            EXPECT_NE(onebyone, fewer) << "the link has come to rest";
            fewer = onebyone;
        }
    }
}

TEST_F(CountBounds, NoRelaxationPassesForZeroOrLess) {
    for (const Solver chosen : solvers) {
        SCOPED_TRACE(chosen == Solver::parallel ? "parallel" : "sequential");
        const std::vector<uint32_t> atrest = softlinkafter(chosen, 0);
        EXPECT_NE(softlinkafter(chosen, 1), atrest);
        for (const int32_t passes : {-1, -1000, INT32_MIN}) {
            EXPECT_EQ(softlinkafter(chosen, passes), atrest) << passes;
        }
    }
}

}  // namespace
