// A heavy ball dropped on the sleeping rain wakes what it touches, sinks in
// and comes to rest in the pile, along the path it takes through the same
// pile never put to sleep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <physics/physics.h>

#include "resting_pile.h"

using namespace physics;

namespace {

constexpr int32_t raincount = 1200;
constexpr int32_t stepstosettle = 300;
constexpr int32_t moststeps = 2500;  // after the drop

struct Drop {
    std::vector<float> xs;
    std::vector<float> ys;
    int32_t fewestasleep = 0;
    int32_t asleepatend = 0;
    bool ballasleep = false;
    RainPile pile{};
    float floor = 0.0f;
    float ballradius = 0.0f;
};

// The rain settles, then a ball of five times a rain particle's mass
// (radius 8 against 3) is dropped 30 above its middle. With sleep, until
// everything sleeps again; without, for `steps`.
Drop dropball(bool withsleep, int32_t steps) {
    shutdownphysics();
    initphysics();
    buildrestingpile(raincount);
    sleepislands = withsleep ? 1 : 0;
    stepphysics(stepstosettle);
    Drop drop;
    drop.pile = rainbox();
    drop.floor = polysegs[1]->Y1;
    EXPECT_EQ(sleepingparticles(), withsleep ? raincount : 0);
    const auto ball =
        Verlet::Create(drop.pile.middle + 1.5f, drop.pile.top - 30, 8, 0.5f, -1, 1, 0, 0, 0);
    drop.ballradius = ball->Siz;
    drop.fewestasleep = sleepingparticles();
    for (int32_t step = 0; step < steps; ++step) {
        stepphysics(1);
        drop.xs.push_back(ball->X);
        drop.ys.push_back(ball->Y);
        drop.fewestasleep = std::min(drop.fewestasleep, sleepingparticles());
        if (withsleep && sleepingparticles() == restingcount()) break;
    }
    drop.asleepatend = sleepingparticles();
    drop.ballasleep = sleeping(*ball) != 0;
    shutdownphysics();
    return drop;
}

TEST(HeavyBall, WakesWhatItTouchesAndComesToRestInThePileAlongTheAwakePath) {
    const Drop asleep = dropball(true, moststeps);
    ASSERT_TRUE(asleep.ballasleep) << "everything at rest again within " << moststeps << " steps";
    EXPECT_LT(asleep.fewestasleep, raincount) << "it woke what it touched";
    const float y = asleep.ys.back();
    EXPECT_GT(y, asleep.pile.top - asleep.ballradius) << "no higher than on the pile";
    EXPECT_LT(y, asleep.floor - asleep.ballradius) << "no lower than the floor";

    // Before the ball touches it, the pile the awake run keeps is the one
    // the other put to sleep, to the bit: on the firm settings a settled
    // rain stands still (each particle's X equals OX). What differs later
    // is the particles each run put to sleep once they moved less than
    // sleepspeed a step, whose speed sleep set to 0: the ball's paths may
    // part by about that, 0.01 (measured: 0.0009 over the 1,982 steps). A
    // ball that met a sleeping particle as nothing, or as a wall, would be
    // a radius off within a few steps.
    const Drop awake = dropball(false, static_cast<int32_t>(asleep.ys.size()));
    ASSERT_EQ(awake.ys.size(), asleep.ys.size());
    float farthest = 0.0f;
    for (size_t k = 0; k < asleep.ys.size(); ++k) {
        farthest =
            std::max(farthest, std::hypot(asleep.xs[k] - awake.xs[k], asleep.ys[k] - awake.ys[k]));
    }
    EXPECT_LE(farthest, sleepspeed);
}

}  // namespace
