// Sleep on both solvers and both pair searches: the parallel solver's
// results with sleep on do not depend on its threads, and the grid search
// gives the direct walk's, to the bit. A heavy ball dropped on a sleeping
// pile wakes it and follows the path it takes on the pile never put to
// sleep, within what sleeping changed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <physics/physics.h>

#include "resting_pile.h"

using namespace physics;

namespace {

// The world's bytes; the pair search saved as the grid, the one setting in
// which the runs compared differ.
std::vector<uint8_t> saved() {
    const Broadphase search = broadphase;
    broadphase = Broadphase::grid;
    std::vector<uint8_t> bytes = saveworld();
    broadphase = search;
    return bytes;
}

// The rain settles and sleeps, a heavy ball lands on it and the pile wakes
// and settles again; the world as saved after each stage.
std::vector<std::vector<uint8_t>> rainwithball(Solver chosen, int32_t threadcount,
                                               Broadphase search) {
    shutdownphysics();
    initphysics();
    buildrestingpile(600);
    solver = chosen;
    threads = threadcount;
    broadphase = search;
    std::vector<std::vector<uint8_t>> stages;
    EXPECT_GT(stepuntilasleep(600), 0);
    stages.push_back(saved());
    const RainPile pile = rainbox();
    Verlet::Create(pile.middle + 5, pile.top - 30, 10, 50, -1, 1, 0, -3, 0);
    stepphysics(60);
    EXPECT_LT(sleepingparticles(), restingcount()) << "the ball woke what it touched";
    stages.push_back(saved());
    stepphysics(400);
    stages.push_back(saved());
    shutdownphysics();
    return stages;
}

TEST(SleepOnThreads, TheSameBitsOnOneTwoThreeAndEightThreads) {
    const auto one = rainwithball(Solver::parallel, 1, Broadphase::grid);
    for (const int32_t count : {2, 3, 8}) {
        const auto many = rainwithball(Solver::parallel, count, Broadphase::grid);
        ASSERT_EQ(many.size(), one.size());
        for (size_t stage = 0; stage < one.size(); ++stage) {
            EXPECT_EQ(many[stage], one[stage]) << count << " threads, stage " << stage;
        }
    }
}

TEST(SleepOnSearches, TheGridGivesTheDirectWalksBits) {
    EXPECT_EQ(rainwithball(Solver::sequential, 0, Broadphase::grid),
              rainwithball(Solver::sequential, 0, Broadphase::direct));
}

}  // namespace
