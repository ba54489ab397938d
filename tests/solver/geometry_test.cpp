/*
 * Checks the plane geometry helpers of the physics library against hand-worked results: moving a
 * point onto a circle, line and circle intersections, segment crossings, and ray and polygon
 * tests. Several tests loop over a local table of cases and check each row. Most helpers are
 * judged by their return value alone, but segmentsintersect also writes the globals intersectua,
 * intersectub, intersectx and intersecty. Those keep their values between calls, so in the tests
 * that read them the order of calls matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <physics/physics.h>

#include "support/fresh_world.h"

using namespace physics;

using Geometry = FreshWorld;

TEST_F(Geometry, PushawayMovesOnlyAPointNearerThanTheRadius) {
    struct Case {
        float px, py;
        Point expected;
    };
    // (3, 4) lies 5 from the centre, so it is scaled by 10 / 5 to (6, 8). A point already at
    // distance 10 stays put, and so does the centre itself, which has no direction to be pushed
    // in.
    for (Case c : {Case{3, 4, {6, 8}}, Case{6, 8, {6, 8}}, Case{30, 40, {30, 40}},
                   Case{0, 0, {0, 0}}, Case{-3, 0, {-10, 0}}}) {
        const Point p = pushaway(0, 0, c.px, c.py, 10);
        EXPECT_EQ(p.first, c.expected.first) << c.px << ", " << c.py;
        EXPECT_EQ(p.second, c.expected.second) << c.px << ", " << c.py;
    }
}

TEST_F(Geometry, PushacrossGoesToTheFarSideWhateverTheDistance) {
    struct Case {
        float px, py;
        Point expected;
    };
    // The offset is reversed as well as scaled to the radius: (3, 4) becomes -10 / 5 times itself,
    // (-6, -8). Unlike pushaway, this also pulls in the far point (30, 40).
    for (Case c : {Case{3, 4, {-6, -8}}, Case{30, 40, {-6, -8}}, Case{6, 8, {-6, -8}},
                   Case{0, 0, {0, 0}}, Case{0, -0.5f, {0, 10}}}) {
        const Point p = pushacross(0, 0, c.px, c.py, 10);
        EXPECT_EQ(p.first, c.expected.first) << c.px << ", " << c.py;
        EXPECT_EQ(p.second, c.expected.second) << c.px << ", " << c.py;
    }
    // Around a centre off the origin.
    const Point p = pushacross(10, 20, 13, 24, 5);
    EXPECT_EQ(p.first, 7.0f);
    EXPECT_EQ(p.second, 16.0f);
}

TEST_F(Geometry, LinecircleGivesTwoOneOrNoPoints) {
    // The centre is 3 above the line, so half the chord is sqrt(25 - 9) = 4 and the points are x =
    // 5 + 4 and 5 - 4, larger x first.
    const PointList two = linecircle({0, 0}, {10, 0}, {5, 3}, 5);
    // ASSERT rather than EXPECT, since the indexing below would run past the end of a shorter
    // list.
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two[0].first, 9.0f);
    EXPECT_EQ(two[0].second, 0.0f);
    EXPECT_EQ(two[1].first, 1.0f);
    EXPECT_EQ(two[1].second, 0.0f);

    const PointList tangent = linecircle({0, 0}, {10, 0}, {5, 3}, 3);
    ASSERT_EQ(tangent.size(), 1);
    EXPECT_EQ(tangent[0].first, 5.0f);
    EXPECT_EQ(tangent[0].second, 0.0f);

    EXPECT_EQ(linecircle({0, 0}, {10, 0}, {5, 3}, 2).size(), 0);
}

TEST_F(Geometry, LinecircleOnASlopedLine) {
    // y = x + 1 against the circle of radius 5 about (0, 1): the points lie
    // 5 / sqrt(2) either side of the centre along the line.
    const PointList hits = linecircle({0, 1}, {2, 3}, {0, 1}, 5);
    ASSERT_EQ(hits.size(), 2);
    const float half = 5.0f / std::sqrt(2.0f);
    EXPECT_FLOAT_EQ(hits[0].first, half);
    EXPECT_FLOAT_EQ(hits[0].second, 1 + half);
    EXPECT_FLOAT_EQ(hits[1].first, -half);
    EXPECT_FLOAT_EQ(hits[1].second, 1 - half);
}

TEST_F(Geometry, LinecircleNeverGivesTwoPointsForAVerticalLine) {
    EXPECT_EQ(linecircle({5, 0}, {5, 10}, {5, 5}, 3).size(), 0);
    EXPECT_EQ(linecircle({5, 5}, {5, 5}, {5, 5}, 3).size(), 0) << "a and b the same point";
}

TEST_F(Geometry, SegmentsintersectCrossingRecordsTheIntersection) {
    EXPECT_EQ(segmentsintersect(0, 0, 10, 10, 0, 10, 10, 0), 1);
    EXPECT_EQ(intersectua, 0.5f);
    EXPECT_EQ(intersectub, 0.5f);
    EXPECT_EQ(intersectx, 5.0f);
    EXPECT_EQ(intersecty, 5.0f);

    // Parameters along each segment, not just the midpoint.
    EXPECT_EQ(segmentsintersect(0, 0, 8, 0, 2, -1, 2, 3), 1);
    EXPECT_EQ(intersectua, 0.25f);
    EXPECT_EQ(intersectub, 0.25f);
    EXPECT_EQ(intersectx, 2.0f);
    EXPECT_EQ(intersecty, 0.0f);
}

TEST_F(Geometry, SegmentsMeetingAtAnEndDoNotCrossButAreRecorded) {
    struct Case {
        float x1, y1, x2, y2, x3, y3, x4, y4;
        float ua, ub;
    };
    // A parameter of exactly 0 or 1 is not a crossing. The last row meets the first segment's line
    // at x = 20, twice its length, and ua = 2 is still recorded.
    for (Case c :
         {Case{0, 0, 10, 0, 0, -5, 0, 5, 0, 0.5f}, Case{0, 0, 10, 0, 10, -5, 10, 5, 1, 0.5f},
          Case{0, -5, 0, 5, 0, 0, 10, 0, 0.5f, 0}, Case{0, -5, 0, 5, 10, 0, 0, 0, 0.5f, 1},
          Case{0, 0, 10, 0, 20, -5, 20, 5, 2, 0.5f}}) {
        // No row expects -7, so values left over from the previous row cannot satisfy the checks.
        intersectua = intersectub = -7.0f;
        EXPECT_EQ(segmentsintersect(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4), 0);
        EXPECT_EQ(intersectua, c.ua);
        EXPECT_EQ(intersectub, c.ub);
    }
}

TEST_F(Geometry, ParallelSegmentsLeaveTheRecordedValues) {
    // Fills the globals with known values that both parallel calls must leave alone.
    segmentsintersect(0, 0, 10, 10, 0, 10, 10, 0);
    EXPECT_EQ(segmentsintersect(0, 0, 10, 0, 0, 5, 10, 5), 0);
    EXPECT_EQ(segmentsintersect(0, 0, 10, 0, 5, 0, 15, 0), 0) << "collinear";
    EXPECT_EQ(intersectua, 0.5f);
    EXPECT_EQ(intersectub, 0.5f);
    EXPECT_EQ(intersectx, 5.0f);
    EXPECT_EQ(intersecty, 5.0f);
}

TEST_F(Geometry, RaycrossesedgeLooksTowardsIncreasingX) {
    struct Case {
        float ax, ay, bx, by, px, py;
        int32_t expected;
    };
    // Each row is an edge a-b, then the point the ray starts from, then the expected result. The
    // sloped edge is at x = 20 * 5 / 10 = 10 when y is 5, hence a hit from x = 5 and none from x =
    // 15.
    for (Case c : {
             Case{10, 0, 10, 10, 5, 5, 1},   // edge to the right
             Case{0, 0, 0, 10, 5, 5, 0},     // edge to the left
             Case{10, 10, 10, 0, 5, 5, 1},   // either direction
             Case{0, 0, 20, 10, 5, 5, 1},    // sloped, reached at x 10
             Case{0, 0, 20, 10, 15, 5, 0},   // sloped, reached at x 10, behind the point
             Case{0, 5, 20, 5, 5, 5, 0},     // horizontal at the ray's height
             Case{0, 0, 20, 0, -5, 0, 0},    // horizontal, still none
             Case{10, 5, 10, 10, 5, 5, 1},   // an end exactly at the ray's height counts
             Case{10, 0, 10, 5, 5, 5, 1},    // ... from either edge that meets there
             Case{10, 6, 10, 10, 5, 5, 0},   // above the ray
             Case{10, 0, 10, 10, 10, 5, 0},  // the point on the edge
         }) {
        EXPECT_EQ(raycrossesedge(c.ax, c.ay, c.bx, c.by, c.px, c.py), c.expected)
            << "(" << c.ax << "," << c.ay << ")-(" << c.bx << "," << c.by << ") from (" << c.px
            << "," << c.py << ")";
    }
}

TEST_F(Geometry, PointinpolygonCountsCrossings) {
    const std::vector<float> square{0, 0, 10, 0, 10, 10, 0, 10};
    EXPECT_EQ(pointinpolygon(5, 5, square), 1);
    EXPECT_EQ(pointinpolygon(15, 5, square), 0);
    // The ray meets both x = 10 and x = 0, and two crossings mean outside. The x = 0 side is the
    // closing edge from the last vertex back to the first.
    EXPECT_EQ(pointinpolygon(-5, 5, square), 0);
    const std::vector<float> triangle{0, 0, 10, 0, 0, 10};
    EXPECT_EQ(pointinpolygon(2, 2, triangle), 1);
    EXPECT_EQ(pointinpolygon(8, 8, triangle), 0);
}

TEST_F(Geometry, PointinpolygonWithTwoVerticesOrFewerThanFourValues) {
    // Two vertices are a single edge, not closed: a point left of it sees one crossing.
    EXPECT_EQ(pointinpolygon(5, 5, std::vector<float>{10, 0, 10, 10}), 1);
    EXPECT_EQ(pointinpolygon(15, 5, std::vector<float>{10, 0, 10, 10}), 0);
    for (const std::vector<float>& few :
         {std::vector<float>{}, std::vector<float>{10, 0}, std::vector<float>{10, 0, 10}}) {
        EXPECT_EQ(pointinpolygon(5, 5, few), 0) << few.size() << " values";
    }
}

TEST_F(Geometry, ARestartedWorldForgetsTheLastIntersection) {
    // Leaves nonzero values behind, so the zeros below can only come from shutdownphysics.
    segmentsintersect(0, 0, 10, 10, 0, 10, 10, 0);
    shutdownphysics();
    EXPECT_EQ(intersectua, 0.0f);
    EXPECT_EQ(intersectub, 0.0f);
    EXPECT_EQ(intersectx, 0.0f);
    EXPECT_EQ(intersecty, 0.0f);
}
