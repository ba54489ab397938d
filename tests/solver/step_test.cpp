#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include <physics/physics.h>
#include <platform/fnv1a.h>

#include "open_world.h"

using namespace physics;

using Stepping = OpenWorld;

namespace {

// A small world with something for every pass: a falling, spinning triangle
// over a floor, a loose particle crossing its path and a breakable link.
void buildworld() {
    openworld();
    gravityy = 0.1f;
    Polyseg::Create(-200, 100, 200, 100, 0.1f, 0);
    auto a = Verlet::Create(0, 0, 8, 2, 1, 1, -1, 0.5f, 0.05f);
    auto b = Verlet::Create(20, 0, 8, 2, 1, 1, 0, 0, 0.05f);
    auto c = Verlet::Create(10, -17, 8, 2, 1, 1, 0.5f, 0, 0.05f);
    Constraint::Create(a, b, 1, 0, 0, -1);
    Constraint::Create(b, c, 1, 0, 0, -1);
    Constraint::Create(c, a, 1, 0, 0, -1);
    auto loose = Verlet::Create(60, 50, 5, 1, 2, 1, 3, 0, 0.1f);
    auto anchor = Verlet::Create(90, 20, 2, 1, 3, 0, 0, 0, 0);
    Constraint::Create(loose, anchor, 1.5f, 20, 0, 30);
}

// Every field the solver writes, bit for bit, in registry order.
std::vector<uint32_t> state() {
    std::vector<uint32_t> s{static_cast<uint32_t>(verletcount),
                            static_cast<uint32_t>(constraintcount)};
    for (int32_t i = 0; i < verletcount; ++i) {
        const Verlet& v = *verlets[i];
        for (float f : {v.X, v.Y, v.OX, v.OY, v.VX, v.VY, v.fricap}) s.push_back(bits(f));
        s.push_back(static_cast<uint32_t>(v.Collided));
        s.push_back(static_cast<uint32_t>(v.done));
    }
    for (int32_t i = 0; i < constraintcount; ++i) {
        s.push_back(static_cast<uint32_t>(constraints[i]->setremove));
    }
    return s;
}

// Times no call of stepphysics can leave: NaN stays NaN when a time is added
// to it. The pass times' tests look only at what holds whatever the clock
// reads, never at how long a pass took, which a coarse clock may show as 0.
const StepProfile stale{std::nan(""), std::nan(""), std::nan("")};

std::array<double, 3> passtimes() {
    return {steptimes.particles, steptimes.constraints, steptimes.segments};
}

}  // namespace

TEST_F(Stepping, NoStepsChangeNothing) {
    buildworld();
    stepphysics(3);  // under way, with contacts
    const std::vector<uint32_t> before = state();
    for (int32_t n : {0, -3}) {
        stepphysics(n);
        EXPECT_EQ(state(), before) << n;
    }
}

TEST_F(Stepping, TwoStepsEqualTwoSingleSteps) {
    buildworld();
    for (int i = 0; i < 40; ++i) stepphysics(1);
    const std::vector<uint32_t> single = state();
    buildworld();
    for (int i = 0; i < 20; ++i) stepphysics(2);
    EXPECT_EQ(state(), single);
    ASSERT_NE(single, (buildworld(), state())) << "the world must have moved";
}

TEST_F(Stepping, AnEmptyWorldStaysEmpty) {
    stepphysics(5);
    EXPECT_EQ(verletcount, 0);
    EXPECT_EQ(constraintcount, 0);
    EXPECT_EQ(polysegcount, 0);
    EXPECT_EQ(gravityy, 0.0f);
    EXPECT_EQ(intersectua, 0.0f);
}

TEST_F(Stepping, TheSegmentPassHasTheLastWord) {
    // A link to a fixed point below the floor pulls the particle into it; the
    // segment pass, last in the step, still leaves it one radius above.
    Polyseg::Create(-100, 0, 100, 0, 0, 0);
    auto v = Verlet::Create(0, -12, 10, 1, 1, 1, 0, 0, 0);
    auto below = Verlet::Create(0, 30, 1, 1, 2, 0, 0, 0, 0);
    Constraint::Create(v, below, 1, 0, 0, 30);
    stepphysics(1);
    EXPECT_FLOAT_EQ(v->Y, -10);
    EXPECT_EQ(v->Collided, 1) << "the relaxation cleared it before the segment pass set it";
}

// A step is the particle pass, then the relaxation, then the segment pass:
// the world under way, where every order of the three gives another state,
// steps exactly as the written order does.
TEST_F(Stepping, AStepRunsTheParticlePassTheRelaxationAndTheSegmentPassInThatOrder) {
    using Pass = int32_t (*)();
    struct Order {
        const char* name;
        std::vector<Pass> passes;
    };
    const Order orders[] = {
        {"particles, relaxation, segments", {updateverlets, relaxconstraints, collidepolysegs}},
        {"particles, segments, relaxation", {updateverlets, collidepolysegs, relaxconstraints}},
        {"relaxation, particles, segments", {relaxconstraints, updateverlets, collidepolysegs}},
        {"relaxation, segments, particles", {relaxconstraints, collidepolysegs, updateverlets}},
        {"segments, particles, relaxation", {collidepolysegs, updateverlets, relaxconstraints}},
        {"segments, relaxation, particles", {collidepolysegs, relaxconstraints, updateverlets}},
    };
    const auto underway = [] {
        buildworld();
        stepphysics(60);  // the triangle landed on the floor, the loose particle against it
    };
    underway();
    stepphysics(1);
    const std::vector<uint32_t> stepped = state();
    for (const Order& order : orders) {
        underway();
        for (Pass pass : order.passes) pass();
        if (&order == &orders[0]) {
            EXPECT_EQ(state(), stepped) << order.name;
        } else {
            EXPECT_NE(state(), stepped) << order.name;
        }
    }
}

// The times are written afresh by each call, not added to the last call's,
// in a step split into substeps and with further contact passes too.
TEST_F(Stepping, EachCallTimesItsPassesAfresh) {
    struct Setting {
        const char* name;
        int32_t substeps;
        int32_t contactpasses;
    };
    for (const Setting setting :
         {Setting{"one part, one contact pass", 1, 1}, Setting{"three substeps", 3, 1},
          Setting{"two contact passes", 1, 2}}) {
        buildworld();
        substeps = setting.substeps;
        contactpasses = setting.contactpasses;
        steptimes = stale;
        stepphysics(2);
        for (double time : passtimes()) {
            EXPECT_TRUE(std::isfinite(time)) << setting.name;
            EXPECT_GE(time, 0.0) << setting.name;
        }
    }
}

// A call that runs no step leaves no time behind, and neither does clearing
// the world, by a snapshot's restore or a shutdown.
TEST_F(Stepping, NoStepARestoreAndAShutdownLeaveEveryPassTimeZero) {
    buildworld();
    for (int32_t n : {0, -3}) {
        steptimes = stale;
        stepphysics(n);
        EXPECT_EQ(passtimes(), (std::array<double, 3>{})) << n;
    }
    const std::vector<std::uint8_t> snapshot = saveworld();
    steptimes = stale;
    restoreworld(snapshot);
    EXPECT_EQ(passtimes(), (std::array<double, 3>{})) << "restored";
    steptimes = stale;
    shutdownphysics();
    EXPECT_EQ(passtimes(), (std::array<double, 3>{})) << "shut down";
}

// Only stepphysics times the passes; a program running them by hand keeps
// the last call's times.
TEST_F(Stepping, ThePassesRunOneByOneLeaveTheTimesAlone) {
    buildworld();
    steptimes = {1.5, 2.5, 3.5};
    updateverlets();
    relaxconstraints();
    collidepolysegs();
    EXPECT_EQ(passtimes(), (std::array<double, 3>{1.5, 2.5, 3.5}));
}

namespace {

// Notes the gravity and damping a program reads while the pass integrates it.
class SettingsReader : public Verlet {
public:
    int32_t update() override {
        seen.push_back({gravityx, gravityy, damping});
        return Verlet::update();
    }
    std::vector<std::array<float, 3>> seen;
};

}  // namespace

// A step split into parts integrates with its own share of gravity and
// damping; the program's settings read the same throughout, whatever the part.
TEST_F(Stepping, AParticleReadsTheProgramsGravityAndDampingInEveryPart) {
    const std::array<float, 3> own{0.01f, 0.1f, 0.99f};
    for (int32_t parts : {1, 2, 5}) {
        openworld();
        gravityx = own[0];
        gravityy = own[1];
        damping = own[2];
        substeps = parts;
        auto v = Verlet::Create<SettingsReader>(0, 0, 3, 1, 1, 1, 0, 0, 0);
        stepphysics(2);
        ASSERT_EQ(v->seen.size(), static_cast<size_t>(2 * parts)) << parts;
        for (const std::array<float, 3>& seen : v->seen) EXPECT_EQ(seen, own) << parts;
        EXPECT_EQ((std::array{gravityx, gravityy, damping}), own) << parts;
    }
}

// The opt-in settings' steps to the bit, pinned: a change to how a step is
// split, repeated or swept that moves any result shows here. The state's
// words are hashed low byte first.
TEST_F(Stepping, TheOptInSettingsStepToTheSameBits) {
    struct Setting {
        const char* name;
        int32_t substeps, contactpasses, sweepsegments;
        uint64_t hash;
    };
    const Setting settings[] = {
        {"three substeps", 3, 1, 0, 14850912288780355529u},
        {"two contact passes", 1, 2, 0, 13441369405774606568u},
        {"swept, two substeps, three contact passes", 2, 3, 1, 10758924235241358508u},
    };
    for (const Setting& setting : settings) {
        buildworld();
        damping = 0.99f;
        substeps = setting.substeps;
        contactpasses = setting.contactpasses;
        sweepsegments = setting.sweepsegments;
        stepphysics(80);
        platform::Fnv1a hash;
        for (uint32_t word : state()) hash.addword(word);
        EXPECT_EQ(hash.value(), setting.hash) << setting.name;
    }
}
