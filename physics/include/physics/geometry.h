/// \file
/// Planar geometry on float coordinates: the segment pass's intersection and
/// push routines, and a crossing-count point-in-polygon test for applications.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "physics/api.h"

namespace physics {

/// A point, normally (x, y); the segment pass also passes (y, x).
struct Point {
    float first = 0.0f;   ///< x, or y when the coordinates are swapped
    float second = 0.0f;  ///< y, or x when the coordinates are swapped
};

/// Zero, one or two points. Fixed capacity: the segment pass asks for one per
/// particle per segment, so it must not allocate.
struct PointList {
    std::array<Point, 2> points{};  ///< the points, the first `count` of them in use
    int32_t count = 0;              ///< points in use, 0 to 2

    /// The number of points.
    int32_t size() const { return count; }
    /// The point at `i`, 0 to size() - 1.
    const Point& operator[](int32_t i) const { return points[i]; }
    /// Appends a point; the list must have fewer than two.
    void push(Point p) { points[count++] = p; }
};

// The last intersection found by segmentsintersect for two segments that are
// not parallel. Nothing in the engine reads them.
/// The last crossing's parameter along the first segment (segmentsintersect).
PHYSICS_API extern float intersectua;
/// The last crossing's parameter along the second segment (segmentsintersect).
PHYSICS_API extern float intersectub;
/// The last crossing point's x (segmentsintersect).
PHYSICS_API extern float intersectx;
/// The last crossing point's y (segmentsintersect).
PHYSICS_API extern float intersecty;

/// Moves (px, py) away from (cx, cy) to distance r when it is nearer than r
/// but not at the centre; otherwise returns it unchanged.
PHYSICS_API Point pushaway(float cx, float cy, float px, float py, float r);

/// The point at distance r from (cx, cy) on the far side of the centre, seen
/// from (px, py); (px, py) itself when it is at the centre.
PHYSICS_API Point pushacross(float cx, float cy, float px, float py, float r);

/// Where the line through a and b meets the circle of radius r about c: two
/// points (the larger first coordinate first), one point for a tangent, or
/// none. The line is taken as second = m * first + k, so a and b with equal
/// first coordinates never give two points.
PHYSICS_API PointList linecircle(Point a, Point b, Point c, float r);

/// 1 when the segment (x1, y1)-(x2, y2) crosses (x3, y3)-(x4, y4) strictly
/// inside both, else 0. Unless the two are parallel, records the parameters
/// and the point of the crossing of their lines in intersectua ... intersecty.
PHYSICS_API int32_t segmentsintersect(float x1, float y1, float x2, float y2, float x3, float y3,
                                      float x4, float y4);

/// 1 when the ray from (px, py) towards increasing x crosses the edge
/// (ax, ay)-(bx, by); an end exactly at the ray's height counts.
PHYSICS_API int32_t raycrossesedge(float ax, float ay, float bx, float by, float px, float py);

/// 1 when (px, py) is inside the polygon given as x, y pairs, by crossing
/// count; two vertices make a single edge, fewer give 0.
PHYSICS_API int32_t pointinpolygon(float px, float py, std::span<const float> polygon);

}  // namespace physics
