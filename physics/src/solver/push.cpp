// The two ways the segment pass moves a particle's centre relative to its foot
// on the segment's line. Distances are double; results are rounded to float.
#include <cmath>

#include "physics/geometry.h"

namespace physics {

namespace {

struct Offset {
    double dx;
    double dy;
    double d;
};

// From the point to the centre.
Offset offset(float cx, float cy, float px, float py) {
    const double dx = static_cast<double>(cx) - px;
    const double dy = static_cast<double>(cy) - py;
    return {dx, dy, std::sqrt(dx * dx + dy * dy)};
}

}  // namespace

Point pushaway(float cx, float cy, float px, float py, float r) {
    const Offset o = offset(cx, cy, px, py);
    if (!(o.d < r && o.d > 0.0)) return {px, py};
    return {static_cast<float>(cx - r * o.dx / o.d), static_cast<float>(cy - r * o.dy / o.d)};
}

Point pushacross(float cx, float cy, float px, float py, float r) {
    const Offset o = offset(cx, cy, px, py);
    if (o.d <= 0.0) return {px, py};
    return {static_cast<float>(cx + r * o.dx / o.d), static_cast<float>(cy + r * o.dy / o.d)};
}

}  // namespace physics
