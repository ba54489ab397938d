/*
 * Decides whether a point lies inside a polygon by counting the edges met by a ray from it towards
 * greater x; an odd count means inside.
 */
#include <algorithm>

#include "physics/geometry.h"

namespace physics {

int32_t raycrossesedge(float ax, float ay, float bx, float by, float px, float py) {
    const bool strictlybetween = (ay < py && py < by) || (by < py && py < ay);
    if (strictlybetween && ax > px && bx > px) return 1;
    if (py < std::min(ay, by) || py > std::max(ay, by)) return 0;
    // A level edge never counts, which also keeps the division below from having a zero divisor.
    if (ay == by) return 0;
    // Where the edge reaches the ray's height, in double.
    const double xc = ax + (static_cast<double>(py) - ay) / (static_cast<double>(by) - ay) *
                               (static_cast<double>(bx) - ax);
    // Edge (0,0) to (4,4) with point (1,2): xc is 2, so it counts; a point exactly at xc does not.
    return px < xc ? 1 : 0;
}

int32_t pointinpolygon(float px, float py, std::span<const float> polygon) {
    const size_t length = polygon.size();
    const size_t vertices = length / 2;
    int32_t crossings = 0;
    // With fewer than two vertices no edge is tested and the result is 0.
    for (size_t i = 0; i + 1 < vertices; ++i) {
        crossings += raycrossesedge(polygon[2 * i], polygon[2 * i + 1], polygon[2 * i + 2],
                                    polygon[2 * i + 3], px, py);
    }
    // Two vertices are a single edge; three or more close the outline.
    if (length > 4) {
        crossings += raycrossesedge(polygon[0], polygon[1], polygon[length - 2],
                                    polygon[length - 1], px, py);
    }
    return crossings % 2;
}

}  // namespace physics
