#include "intersection.h"
#include "physics/geometry.h"

namespace physics {

// The second segment's extent is a float difference; the rest is carried in
// double, where the products of float differences are exact, so parallel
// segments give a denominator of exactly 0. The crossing test uses the double
// parameters; the recorded values are rounded to float.
detail::Intersection detail::intersection(float x1, float y1, float x2, float y2, float x3,
                                          float y3, float x4, float y4) {
    const float dx = x4 - x3;
    const float dy = y4 - y3;
    const double firstx = static_cast<double>(x2) - x1;
    const double firsty = static_cast<double>(y2) - y1;
    const double den = firstx * dy - firsty * dx;
    if (den == 0.0) return {true, false, 0.0f, 0.0f, 0.0f, 0.0f};
    const double startx = static_cast<double>(x1) - x3;
    const double starty = static_cast<double>(y1) - y3;
    const double ua = (starty * dx - startx * dy) / den;
    const double ub = (starty * firstx - startx * firsty) / den;
    return {false,
            ua > 0.0 && ua < 1.0 && ub > 0.0 && ub < 1.0,
            static_cast<float>(ua),
            static_cast<float>(ub),
            static_cast<float>(x1 + ua * firstx),
            static_cast<float>(y1 + ua * firsty)};
}

// Parallel lines leave the values as they were.
void detail::record(const Intersection& found) {
    if (found.parallel) return;
    intersectua = found.ua;
    intersectub = found.ub;
    intersectx = found.x;
    intersecty = found.y;
}

int32_t segmentsintersect(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                          float y4) {
    const detail::Intersection found = detail::intersection(x1, y1, x2, y2, x3, y3, x4, y4);
    detail::record(found);
    return found.crosses ? 1 : 0;
}

}  // namespace physics
