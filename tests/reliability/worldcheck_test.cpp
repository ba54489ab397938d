// What sandbox-run --check reports: the first particle with a coordinate that
// is not finite, or with `active` 1 and its centre outside the world bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <physics/physics.h>

#include <scenes/worldcheck.h>
#include "support/fresh_world.h"

using namespace physics;

namespace {

// NaN compares false with every number, so a check for lying below one bound or above the other
// would let it pass; finiteness needs its own test.
constexpr float notanumber = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

struct Fault {
    const char* name;
    float x, y, ox, oy;
    int32_t active;
    const char* report;  // the part of the report that says what is wrong; empty: none
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

class WorldCheck : public FreshWorld, public ::testing::WithParamInterface<Fault> {
protected:
    // The particle made here takes index 0, so the one a test adds is particle 1 and the search
    // has to get past a sound one.
    void SetUp() override {
        FreshWorld::SetUp();
        setbounds(0, 0, 100, 50);
        Verlet::Create(10, 10, 2, 1, 0, 1, 0, 0, 0);  // a sound particle before it
    }
};

}  // namespace

TEST_P(WorldCheck, ReportsTheFirstBadParticle) {
    const Fault& fault = GetParam();
    auto v = Verlet::Create(50, 25, 2, 1, 0, fault.active, 0, 0, 0);
    // Create takes one position, so the current and old coordinates are written afterwards, where
    // one of them can be bad alone.
    v->X = fault.x;
    v->Y = fault.y;
    v->OX = fault.ox;
    v->OY = fault.oy;
    const auto report = scenes::badparticle();
    if (*fault.report == '\0') {
        EXPECT_FALSE(report) << *report;
        return;
    }
    ASSERT_TRUE(report);
    // rfind from position 0 can match at the start alone, so this is a starts-with test and the
    // report may go on after the reason.
    EXPECT_EQ(report->rfind(std::string("particle 1 ") + fault.report, 0), 0u) << *report;
}

// OnTheEdges has its centre at x 0 and y 50, on the limits of 0 to 100 and 0 to 50: the edges
// count as inside, and the size of 2 reaching past them does not matter. NanOldX is inactive and
// still reported.
INSTANTIATE_TEST_SUITE_P(
    Particles, WorldCheck,
    ::testing::Values(Fault{"Sound", 50, 25, 49, 24, 1, ""},
                      Fault{"OnTheEdges", 0, 50, 100, 0, 1, ""},
                      Fault{"NanX", notanumber, 25, 50, 25, 1, "is not finite"},
                      Fault{"InfiniteY", 50, -infinity, 50, 25, 1, "is not finite"},
                      Fault{"NanOldX", 50, 25, notanumber, 25, 0, "is not finite"},
                      Fault{"InfiniteOldY", 50, 25, 50, infinity, 1, "is not finite"},
                      Fault{"LeftOfTheBounds", -0.5f, 25, 0, 25, 1, "is outside the bounds"},
                      Fault{"RightOfTheBounds", 100.5f, 25, 100, 25, 1, "is outside the bounds"},
                      Fault{"AboveTheBounds", 50, -1, 50, 0, 1, "is outside the bounds"},
                      Fault{"BelowTheBounds", 50, 51, 50, 50, 1, "is outside the bounds"},
                      Fault{"OutsideButInactive", 500, 25, 500, 25, 0, ""},
                      Fault{"OutsideButActiveTwo", 500, 25, 500, 25, 2, ""}),
    [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });
