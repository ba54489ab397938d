/*
 * Tests the pass that pushes particles off line segments, by calling collidepolysegs() directly on
 * small worlds, so no integration or relaxation mixes into the result. A typical test places one
 * segment and one particle, runs the pass once and reads back position, friction and contact flag.
 * Contacts arise in two ways, by overlap with the line or by the path from previous to current
 * position crossing it, and the cases separate the two. Tables of cases call openworld() before
 * each entry, so that no segment or particle carries over. Negative y counts as above, and the
 * expected values depend on the bounds and active area as well as on the segment.
 */
#include <gtest/gtest.h>

#include <vector>

#include <physics/physics.h>

#include "open_world.h"

using namespace physics;

using SegmentPass = OpenWorld;

namespace {

// A particle of radius 10 and friction 0.5 (ID 1) that moved from `old` to
// `now`; creating it makes maxdiameter 21.
std::shared_ptr<Verlet> mover(Point old, Point now, float radius = 10) {
    // Create takes the previous position as an offset from the current one, hence old minus now: a
    // move from (10, -5) to (10, 3) passes (0, -8), which puts OY at -5.
    auto v = Verlet::Create(now.first, now.second, radius, 1, 1, 1, old.first - now.first,
                            old.second - now.second, 0.5f);
    // Created inactive, so the pass never moves it, and the registry keeps it although the
    // returned pointer is dropped.
    Verlet::Create(-900, -900, 10, 1, 1, 0, 0, 0, 0);  // keeps maxdiameter at 21 for radius 0
    return v;
}

// The horizontal segment from (-100, 0) to (100, 0), friction 0.25, ID 0.
std::shared_ptr<Polyseg> floorsegment() {
    return Polyseg::Create(-100, 0, 100, 0, 0.25f, 0);
}

}  // namespace

TEST_F(SegmentPass, AnOverlappingParticleEndsOneRadiusFromTheLineOnItsOwnSide) {
    struct Case {
        Point at;
        Point expected;
    };
    for (Case c :
         {Case{{10, -7}, {10, -10}}, Case{{10, 7}, {10, 10}}, Case{{-60, -2.5f}, {-60, -10}},
          Case{{100, -5}, {100, -10}}}) {  // foot exactly on an end: inclusive
        openworld();
        floorsegment();
        auto v = mover(c.at, c.at);
        collidepolysegs();
        EXPECT_FLOAT_EQ(v->X, c.expected.first) << c.at.first << ", " << c.at.second;
        EXPECT_FLOAT_EQ(v->Y, c.expected.second) << c.at.first << ", " << c.at.second;
        EXPECT_EQ(v->Collided, 1);
        // fricap starts at 1 and a contact takes off both frictions, the segment's 0.25 and the
        // particle's 0.5, leaving 0.25. An untouched particle keeps 1.
        EXPECT_EQ(v->fricap, 1.0f - 0.25f - 0.5f);
        EXPECT_EQ(v->OX, c.at.first) << "the previous position is left alone";
        EXPECT_EQ(v->OY, c.at.second);
    }
}

TEST_F(SegmentPass, ACrossingIsPutBackOnTheSideItCameFrom) {
    struct Case {
        Point old, now;
        Point expected;
    };
    // The second particle ends 40 from the line, far outside its radius of 10, so only the
    // crossing path can reveal the contact. The third crosses at (0, 0) but is put back at x = 30,
    // because the foot is taken from the current position and not from the crossing point.
    for (Case c : {Case{{10, -5}, {10, 3}, {10, -10}}, Case{{10, 5}, {10, -40}, {10, 10}},
                   Case{{-30, -30}, {30, 30}, {30, -10}}}) {  // straight above where it is now
        openworld();
        floorsegment();
        auto v = mover(c.old, c.now);
        collidepolysegs();
        EXPECT_FLOAT_EQ(v->X, c.expected.first) << c.now.first << ", " << c.now.second;
        EXPECT_FLOAT_EQ(v->Y, c.expected.second) << c.now.first << ", " << c.now.second;
        EXPECT_EQ(v->Collided, 1);
        EXPECT_EQ(v->fricap, 0.25f);
    }
}

// Previous and current position coincide on the line, so neither gives a side to push towards. The
// contact still counts: friction is taken and Collided is set.
TEST_F(SegmentPass, ACentreOnTheLineIsNotMovedButStillTouches) {
    floorsegment();
    auto v = mover({10, 0}, {10, 0});
    collidepolysegs();
    EXPECT_EQ(v->X, 10.0f);
    EXPECT_EQ(v->Y, 0.0f);
    EXPECT_EQ(v->fricap, 0.25f);
    EXPECT_EQ(v->Collided, 1);
}

TEST_F(SegmentPass, ContactsThatDoNotCount) {
    struct Case {
        const char* what;
        Point old, now;
        float radius;
    };
    // These pin the strict and inclusive edges. A distance equal to the radius is no overlap. At
    // (105, -5) the end point is about 7.1 away, less than the radius, yet the foot lies past the
    // end, so ends are not rounded. A crossing exactly through an end does not count, whereas an
    // overlap whose foot is exactly on an end does.
    for (const Case& c : std::vector<Case>{
             {"tangent", {10, -10}, {10, -10}, 10},
             {"foot beyond the end, overlapping near it", {105, -5}, {105, -5}, 10},
             {"foot beyond the other end", {-100.5f, 3}, {-100.5f, 3}, 10},
             {"radius 0 without a crossing", {10, -5}, {10, -2}, 0},
             {"radius 0 on the line", {10, 0}, {10, 0}, 0},
             {"crossing through an end point", {100, -5}, {100, 5}, 0},
             {"path ending on the line", {10, -5}, {10, 0}, 0},
             {"path starting on the line", {10, 0}, {10, 5}, 0},
             {"path parallel to the segment", {-50, -5}, {50, -5}, 0},
             {"crossing the line beyond the segment", {150, -5}, {150, 5}, 0},
         }) {
        openworld();
        floorsegment();
        auto v = mover(c.old, c.now, c.radius);
        collidepolysegs();
        EXPECT_EQ(v->X, c.now.first) << c.what;
        EXPECT_EQ(v->Y, c.now.second) << c.what;
        EXPECT_EQ(v->fricap, 1.0f) << c.what;
        EXPECT_EQ(v->Collided, 0) << c.what;
    }
}

TEST_F(SegmentPass, ARadiusZeroParticleIsCaughtByACrossing) {
    floorsegment();
    // The distance to the line is never below a radius of 0, so the overlap check cannot catch
    // this particle; only its path from -5 to 3 does.
    auto v = mover({10, -5}, {10, 3}, 0);
    collidepolysegs();
    EXPECT_FLOAT_EQ(v->X, 10);
    EXPECT_EQ(v->Y, 0.0f) << "on the line: a radius of 0 from it";
    EXPECT_EQ(v->Collided, 1);
}

TEST_F(SegmentPass, AVerticalSegmentMirrorsAHorizontalOne) {
    struct Case {
        Point old, now;
    };
    for (Case c : {Case{{10, -7}, {10, -7}}, Case{{-37.3f, 4.1f}, {-37.2f, 4.3f}},
                   Case{{10, -5}, {12.5f, 3.25f}}, Case{{10, 0}, {10, 0}},
                   Case{{99.9f, -9.1f}, {99.9f, -9.1f}}}) {
        openworld();
        Polyseg::Create(-100, 0, 100, 0, 0.25f, 0);
        auto horizontal = mover(c.old, c.now);
        collidepolysegs();

        // The shared pointer keeps the first particle alive past this reset, so its results can
        // still be compared below.
        openworld();
        auto segment = Polyseg::Create(0, -100, 0, 100, 0.25f, 0);
        ASSERT_EQ(segment->flipped, 1);
        // Swapping x and y of both positions mirrors the setup. The results must then match bit
        // for bit with the axes swapped, which also tells 0 from -0 and allows no rounding
        // difference between the flipped and unflipped paths.
        auto vertical = mover({c.old.second, c.old.first}, {c.now.second, c.now.first});
        collidepolysegs();

        EXPECT_EQ(bits(vertical->X), bits(horizontal->Y)) << c.now.first << ", " << c.now.second;
        EXPECT_EQ(bits(vertical->Y), bits(horizontal->X)) << c.now.first << ", " << c.now.second;
        EXPECT_EQ(bits(vertical->fricap), bits(horizontal->fricap));
        EXPECT_EQ(vertical->Collided, horizontal->Collided);
    }
}

TEST_F(SegmentPass, OnlyActiveUnghostedParticlesInsideTheActiveAreaAreMoved) {
    struct Case {
        const char* what;
        Point at;
        int32_t active, ghost;
        Point expected;
    };
    // Clamping to the bounds and pushing off the segment have separate conditions. At x = 1005 a
    // radius of 10 is clamped to 990, inside the right bound of 1000, even for a ghost or outside
    // the active area, but not for an inactive particle.
    for (const Case& c : std::vector<Case>{
             {"inside", {10, -7}, 1, 0, {10, -10}},
             {"outside the active area", {600, -7}, 1, 0, {600, -7}},
             {"inactive", {10, -7}, 0, 0, {10, -7}},
             {"active 2", {10, -7}, 2, 0, {10, -7}},
             {"ghost", {10, -7}, 1, 1, {10, -7}},
             {"ghost past the bounds: clamped", {1005, -7}, 1, 1, {990, -7}},
             {"outside both: clamped only", {1005, -7}, 1, 0, {990, -7}},
             {"inactive past the bounds", {1005, -7}, 0, 0, {1005, -7}},
         }) {
        openworld();
        setactivearea(-1000, -1000, 1500, 2000);  // right edge at 500
        // Long enough to pass under x = 600 and x = 1005, so a particle left at y = -7 there was
        // skipped for its state or place and not for lying beyond the segment's end.
        Polyseg::Create(-2000, 0, 2000, 0, 0.25f, 0);
        auto v = Verlet::Create(c.at.first, c.at.second, 10, 1, 1, c.active, 0, 0, 0.5f);
        v->ghost = c.ghost;
        collidepolysegs();
        EXPECT_FLOAT_EQ(v->X, c.expected.first) << c.what;
        EXPECT_FLOAT_EQ(v->Y, c.expected.second) << c.what;
    }
}

TEST_F(SegmentPass, EqualAndExcludedIdsAreIgnored) {
    struct Case {
        int32_t particleid, segmentid;
        std::vector<std::pair<int32_t, int32_t>> exclusions;
        bool touched;
    };
    // An exclusion works whichever way round its two IDs are given, needs both to match (7 with 4
    // still collides), and is found behind other entries in the list.
    for (const Case& c : std::vector<Case>{
             {1, 0, {}, true},
             {1, 1, {}, false},
             {7, 3, {{3, 7}}, false},
             {3, 7, {{3, 7}}, false},
             {7, 4, {{3, 7}}, true},
             {7, 3, {{1, 2}, {7, 3}}, false},
         }) {
        openworld();
        for (const auto& [id1, id2] : c.exclusions) IDexc::Create(id1, id2);
        Polyseg::Create(-100, 0, 100, 0, 0.25f, c.segmentid);
        auto v = Verlet::Create(10, -7, 10, 1, c.particleid, 1, 0, 0, 0.5f);
        collidepolysegs();
        EXPECT_EQ(v->Collided, c.touched ? 1 : 0) << c.particleid << " and " << c.segmentid;
        EXPECT_FLOAT_EQ(v->Y, c.touched ? -10 : -7) << c.particleid << " and " << c.segmentid;
    }
}

TEST_F(SegmentPass, ACornerIsHandledInRegistryOrder) {
    // A floor and a wall that stops 5 above it. The floor lifts the particle to
    // where the wall reaches it, so only floor-then-wall touches twice.
    for (bool floorfirst : {true, false}) {
        openworld();
        if (floorfirst) Polyseg::Create(-100, 0, 100, 0, 0.25f, 0);
        Polyseg::Create(50, -100, 50, -5, 0.25f, 0);
        if (!floorfirst) Polyseg::Create(-100, 0, 100, 0, 0.25f, 0);
        // Floor first: y goes from -3 to -10, which is level with the wall's span ending at -5,
        // and x = 45 is 5 from the wall, so it is pushed to 40. Wall first: at y = -3 the foot is
        // past the wall's end, so only the floor acts.
        auto v = Verlet::Create(45, -3, 10, 1, 1, 1, 0, 0, 0.5f);
        collidepolysegs();
        EXPECT_FLOAT_EQ(v->X, floorfirst ? 40 : 45) << floorfirst;
        EXPECT_FLOAT_EQ(v->Y, -10) << floorfirst;
        // Two contacts take 0.75 each and give -0.5, so fricap is not held at 0 or above.
        EXPECT_EQ(v->fricap, floorfirst ? 1 - 2 * 0.75f : 0.25f) << floorfirst;
    }
}

TEST_F(SegmentPass, AParticleBeyondTheBoxMarginIsNotCaught) {
    floorsegment();
    // 43 below the line, 47 above before: beyond 2 x maxdiameter (42) of it.
    auto v = mover({10, -47}, {10, 43});
    collidepolysegs();
    EXPECT_EQ(v->Y, 43.0f);
    EXPECT_EQ(v->Collided, 0);
    // It also starts 47 above, so the margin is measured from the current position: 41 is within
    // 42, while 43 was not. The earlier particle stays in the world without affecting this one.
    auto w = mover({20, -47}, {20, 41});
    collidepolysegs();
    EXPECT_FLOAT_EQ(w->Y, -10) << "within the margin: caught";
}
