// Finite values far beyond the range of int32_t, where the engine converts
// floats to integers: maxdiameter from a radius, and the drawing passes'
// window coordinates. They are held at int32_t's ends instead of being
// converted with undefined behaviour (which the sanitizer build reports).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include <physics/physics.h>
#include <platform/recording.h>

#include "support/fresh_world.h"

using namespace physics;

namespace {

constexpr int32_t highest = std::numeric_limits<int32_t>::max();
constexpr int32_t lowest = std::numeric_limits<int32_t>::min();

std::shared_ptr<Verlet> particle(float x, float y, float radius) {
    return Verlet::Create(x, y, radius, 1.0f, 0, 1, 0.0f, 0.0f, 0.0f);
}

struct RadiusCase {
    float radius;
    int32_t maxdiameter;
};

void PrintTo(const RadiusCase& c, std::ostream* out) {
    *out << "radius " << c.radius << ", maxdiameter " << c.maxdiameter;
}

class HugeRadius : public FreshWorld, public ::testing::WithParamInterface<RadiusCase> {};

}  // namespace

TEST_P(HugeRadius, HoldsMaxdiameterWithinInt32) {
    particle(0.0f, 0.0f, GetParam().radius);
    EXPECT_EQ(maxdiameter, GetParam().maxdiameter);
    particle(0.0f, 0.0f, 5.0f);  // smaller: leaves it
    EXPECT_EQ(maxdiameter, GetParam().maxdiameter);
}

INSTANTIATE_TEST_SUITE_P(
    Radii, HugeRadius,
    ::testing::Values(RadiusCase{1.0e9f, 2000000000},  // in range: truncated as before
                      RadiusCase{1.5e9f, highest},     // diameter 3e9
                      RadiusCase{1.0e30f, highest},
                      RadiusCase{std::numeric_limits<float>::max(), highest}));  // diameter inf

namespace {

// Zoom 1 about the origin: a window coordinate is the world coordinate.
class FarOutDrawing : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        zoomcentrex = zoomcentrey = 0.0f;
    }

    platform::RecordingBackend backend{1024, 768};
    platform::ScopedBackend use{backend};

    std::vector<platform::Call> drawn() {
        std::vector<platform::Call> draws = backend.draws();
        backend.clear();
        return draws;
    }
};

// The oval call for a box in whole pixels, rounded to float as the pass passes it.
platform::Call ovalat(int64_t left, int64_t top, int64_t width, int64_t height) {
    return {"drawoval",
            {static_cast<float>(left), static_cast<float>(top), static_cast<float>(width),
             static_cast<float>(height)}};
}

}  // namespace

TEST_F(FarOutDrawing, AParticleFarOutIsDrawnAtTheEdgeOfTheIntegerRange) {
    particle(1.0e12f, 100.0f, 5.0f);
    particle(-1.0e12f, -3.0e20f, 5.0f);
    drawverlets();
    EXPECT_EQ(drawn(), (std::vector<platform::Call>{
                           ovalat(int64_t{highest} - 5, 95, 10, 10),
                           ovalat(int64_t{lowest} - 5, int64_t{lowest} - 5, 10, 10)}));
}

TEST_F(FarOutDrawing, AHugeRadiusGivesAnOvalHeldAtTheIntegerRange) {
    particle(100.0f, 200.0f, 1.0e10f);
    drawverlets();
    EXPECT_EQ(drawn(),
              (std::vector<platform::Call>{ovalat(100 - int64_t{highest}, 200 - int64_t{highest},
                                                  2 * int64_t{highest}, 2 * int64_t{highest})}));
}

TEST_F(FarOutDrawing, AConstraintToAFarParticleEndsAtTheEdgeOfTheIntegerRange) {
    Constraint::Create(particle(10.0f, 20.0f, 1.0f), particle(5.0e11f, -5.0e11f, 1.0f), 1.0f, 0, 0,
                       -1.0f);
    drawconstraints();
    const std::vector<platform::Call> lines = drawn();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].args, (std::vector<double>{10, 20, static_cast<float>(highest),
                                                  static_cast<float>(lowest), 1}));
}

TEST_F(FarOutDrawing, ASegmentFarOutEndsAtTheEdgeOfTheIntegerRange) {
    Polyseg::Create(-4.0e15f, 300.0f, 300.0f, 3.0e38f, 0.0f, 0);
    drawpolysegs();
    const std::vector<platform::Call> lines = drawn();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].args, (std::vector<double>{static_cast<float>(lowest), 300, 300,
                                                  static_cast<float>(highest), 1}));
}

// The bounds' and active area's far edges are sums of two integers: held at
// the ends of int32_t where the sum would overflow, unchanged where it fits.
TEST_F(FreshWorld, FarEdgesOfBoundsAndActiveAreaAreHeldWithinInt32) {
    struct Case {
        int32_t x, y, w, h;
        int32_t right, bottom;
    };
    for (const Case c :
         {Case{-20, 0, 1024, 768, 1004, 768}, Case{highest, highest, 1, highest, highest, highest},
          Case{2000000000, -5, 2000000000, 10, highest, 5},
          Case{lowest, lowest, -1, lowest, lowest, lowest},
          Case{-2000000000, 100, -2000000000, -200, lowest, -100},
          Case{highest, lowest, lowest, highest, -1, -1}}) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y << ", " << c.w << ", " << c.h);
        setbounds(c.x, c.y, c.w, c.h);
        setactivearea(c.x, c.y, c.w, c.h);
        EXPECT_EQ(boundsleft, c.x);
        EXPECT_EQ(boundstop, c.y);
        EXPECT_EQ(boundsright, c.right);
        EXPECT_EQ(boundsbottom, c.bottom);
        EXPECT_EQ(activeleft, c.x);
        EXPECT_EQ(activetop, c.y);
        EXPECT_EQ(activeright, c.right);
        EXPECT_EQ(activebottom, c.bottom);
    }
}
