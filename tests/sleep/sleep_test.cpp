// Sleep on a pile and on single particles: what comes to rest sleeps, after
// exactly the steps asked for and as a whole island; a sleeping particle is
// neither integrated nor moved; with sleep off the step is the written one.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include <physics/physics.h>

#include "resting_pile.h"
#include "support/fresh_world.h"

using namespace physics;

namespace {

// An open world without gravity, sleep on.
class OpenSleepWorld : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        setbounds(-1000, -1000, 2000, 2000);
        setactivearea(-1000, -1000, 2000, 2000);
        gravityy = 0.0f;
        damping = 1.0f;
        sleepislands = 1;
    }
};

TEST_F(RestingPile, SleepsWithoutSpeedAndStaysExactlyWhereItFellAsleep) {
    for (const auto& v : rainparticles()) {
        ASSERT_EQ(sleeping(*v), 1);
        EXPECT_EQ(v->X, v->OX);
        EXPECT_EQ(v->Y, v->OY);
        EXPECT_EQ(v->VX, 0.0f);
        EXPECT_EQ(v->VY, 0.0f);
    }
    const std::vector<uint32_t> before = positions();
    stepphysics(100);
    EXPECT_EQ(positions(), before);
    EXPECT_EQ(sleepingparticles(), restingcount());
}

// While everything sleeps a step runs no stage; what sleep leaves awake
// still takes its steps beside a sleeping pile: a particle whose `active`
// is neither 0 nor 1 is integrated, and a link between fixed particles
// breaks.
TEST_F(RestingPile, WhatCannotSleepStepsBesideIt) {
    const std::vector<uint32_t> pilebefore = positions();
    const RainPile pile = rainbox();
    const auto drifting = Verlet::Create(pile.middle, pile.top - 40, 3, 1, -1, 2, 0, 0, 0);
    const auto a = Verlet::Create(pile.middle - 30, pile.top - 40, 0, 1, -2, 0, 0, 0, 0);
    const auto b = Verlet::Create(pile.middle + 30, pile.top - 40, 0, 1, -2, 0, 0, 0, 0);
    Constraint::Create(a, b, 1, 5, 0, 10);  // 60 apart, 10 long: breaks at 5
    const float height = drifting->Y;
    stepphysics(1);
    EXPECT_EQ(sleepingparticles(), particlecount);
    EXPECT_GT(drifting->Y, height);
    EXPECT_EQ(constraintcount, 0);
    std::vector<uint32_t> pileafter = positions();
    pileafter.resize(pilebefore.size());
    EXPECT_EQ(pileafter, pilebefore) << "the pile did not move";
}

TEST_F(RestingPile, FixedParticlesNeverSleep) {
    EXPECT_EQ(restingcount(), particlecount);
    for (int32_t i = 0; i < verletcount; ++i) {
        if (verlets[i]->active != 1) {
            EXPECT_EQ(sleeping(*verlets[i]), 0);
        }
    }
}

// The rule, step by step: a particle moving slower than sleepspeed at the
// end of each of sleepsteps steps sleeps when the next step begins.
TEST_F(OpenSleepWorld, AParticleSleepsAfterExactlyTheStepsAskedFor) {
    sleepsteps = 10;
    // Slower and faster than sleepspeed, to the right.
    const auto slow = Verlet::Create(0, 0, 3, 1, 1, 1, -0.8f * sleepspeed, 0, 0);
    const auto fast = Verlet::Create(100, 0, 3, 1, 2, 1, -1.2f * sleepspeed, 0, 0);
    stepphysics(10);
    EXPECT_EQ(sleeping(*slow), 0);
    const float x = slow->X;
    stepphysics(1);
    EXPECT_EQ(sleeping(*slow), 1);
    EXPECT_EQ(slow->X, x) << "asleep before the step integrates it";
    stepphysics(50);
    EXPECT_EQ(sleeping(*fast), 0);
    EXPECT_EQ(sleepingparticles(), 1);
}

// An island of two particles joined by a link: one keeps moving, so
// neither sleeps; a particle alone beside them sleeps.
TEST_F(OpenSleepWorld, AnIslandSleepsOnlyAsAWhole) {
    sleepsteps = 5;
    const auto still = Verlet::Create(0, 0, 3, 1, 1, 1, 0, 0, 0);
    const auto drifting = Verlet::Create(20, 0, 3, 1, 2, 1, 0, 0, 0);
    const auto alone = Verlet::Create(200, 0, 3, 1, 3, 1, 0, 0, 0);
    Constraint::Create(still, drifting, 0.5f, 0, 0, 20);
    for (int step = 0; step < 30; ++step) {
        drifting->setvelocity(0, 0.5f);  // the application's push, every step
        stepphysics(1);
        ASSERT_EQ(sleeping(*still), 0) << "step " << step;
    }
    EXPECT_EQ(sleeping(*alone), 1);
    EXPECT_EQ(sleepingparticles(), 1);
}

// Touching joins an island as a link does: a particle at rest against a
// moving one stays awake.
TEST_F(OpenSleepWorld, TouchingParticlesShareAnIsland) {
    sleepsteps = 5;
    const auto still = Verlet::Create(0, 0, 3, 1, 1, 1, 0, 0, 0);
    const auto pushed = Verlet::Create(6.5f, 0, 3, 1, 2, 1, 0, 0, 0);
    for (int step = 0; step < 30; ++step) {
        pushed->setvelocity(0, 0.2f);  // sliding past, not touching
        stepphysics(1);
        ASSERT_EQ(sleepingparticles(), 0) << "step " << step;
    }
    pushed->setposition(100, 0);
    stepphysics(7);
    EXPECT_EQ(sleeping(*still), 1) << "apart, the still one sleeps alone";
}

// A type with its own update counts its calls: none while it sleeps.
class CountedParticle : public Verlet {
public:
    int32_t update() override {
        ++updates;
        return Verlet::update();
    }
    int updates = 0;
};

TEST_F(OpenSleepWorld, ASleepingParticleIsNotIntegrated) {
    sleepsteps = 3;
    const auto counted = Verlet::Create<CountedParticle>(0, 0, 3, 1, 1, 1, 0, 0, 0);
    for (const Solver chosen : {Solver::sequential, Solver::parallel}) {
        solver = chosen;
        wake(*counted);
        stepphysics(4);
        ASSERT_EQ(sleeping(*counted), 1);
        const int updates = counted->updates;
        stepphysics(20);
        EXPECT_EQ(counted->updates, updates);
    }
}

// Off, the sleep settings change nothing: the same steps to the bit as at
// their start values, and nothing sleeps.
TEST(SleepOff, TheSleepSettingsChangeNothing) {
    const auto run = [](bool changed) {
        shutdownphysics();
        initphysics();
        buildrestingpile(300);
        sleepislands = 0;
        if (changed) {
            sleepspeed = 10.0f;
            sleepsteps = 1;
        }
        for (int step = 0; step < 150; ++step) {
            stepphysics(1);
            EXPECT_EQ(sleepingparticles(), 0);
        }
        return positions();
    };
    EXPECT_EQ(run(true), run(false));
    shutdownphysics();
}

TEST_F(RestingPile, TurnedOffEverythingWakesAtTheNextStep) {
    sleepislands = 0;
    EXPECT_EQ(sleepingparticles(), particlecount) << "until the next step";
    stepphysics(1);
    EXPECT_EQ(sleepingparticles(), 0);
    for (const auto& v : rainparticles()) EXPECT_NE(v->VY, 0.0f) << "integrated in that step";
}

}  // namespace
