#include "segmentcontact.h"

#include <algorithm>

#include "physics/exclusion.h"
#include "physics/geometry.h"
#include "physics/polyseg.h"
#include "physics/verlet.h"
#include "physics/world.h"

namespace physics::detail {

namespace {

// A particle whose last move crossed a segment may now be far from its line;
// a probe circle this large still finds the line.
constexpr float crossingprobe = 3000.0f;

// A steep segment is worked on with x and y exchanged, so that its line is
// always second = m * first + k with |m| <= 1.
Point inframe(float x, float y, const Polyseg& s) {
    return s.flipped == 1 ? Point{y, x} : Point{x, y};
}

void storefromframe(Verlet& v, Point q, const Polyseg& s) {
    if (s.flipped == 1) {
        v.Y = q.first;
        v.X = q.second;
    } else {
        v.X = q.first;
        v.Y = q.second;
    }
}

// The midpoint of the two intersections is the centre's foot on the line.
Point midpoint(Point p, Point q) {
    return {static_cast<float>((static_cast<double>(p.first) + q.first) / 2.0),
            static_cast<float>((static_cast<double>(p.second) + q.second) / 2.0)};
}

bool between(float value, float end1, float end2) {
    return std::min(end1, end2) <= value && value <= std::max(end1, end2);
}

}  // namespace

SegmentBox segmentbox(const Polyseg& s) {
    const double margin = 2.0 * maxdiameter;
    return {std::min(s.X1, s.X2) - margin, std::max(s.X1, s.X2) + margin,
            std::min(s.Y1, s.Y2) - margin, std::max(s.Y1, s.Y2) + margin};
}

bool SegmentBox::holds(const Verlet& v) const {
    return v.X > left && v.X < right && v.Y > top && v.Y < bottom;
}

void collidewithsegment(Verlet& v, const Polyseg& s, Friction friction) {
    if (s.ID == v.ID || idsexcluded(s.ID, v.ID) || !segmentbox(s).holds(v)) return;
    // The path from the current position back to the old one, in the plane's
    // own coordinates whatever the segment's frame.
    const bool crossed = segmentsintersect(v.X, v.Y, v.OX, v.OY, s.X1, s.Y1, s.X2, s.Y2) == 1;
    const Point a = inframe(s.X1, s.Y1, s);
    const Point b = inframe(s.X2, s.Y2, s);
    const Point centre = inframe(v.X, v.Y, s);
    const PointList hits = linecircle(a, b, centre, crossed ? crossingprobe : v.Siz);
    if (hits.size() != 2) return;
    const Point foot = midpoint(hits[0], hits[1]);
    // Contacts beyond the ends are the particle pass's: the end particles.
    if (!between(foot.first, a.first, b.first)) return;

    if (friction == Friction::apply) {
        v.fricap = static_cast<float>(static_cast<double>(v.fricap) - s.Friction - v.friccr);
    }
    const Point moved =
        crossed ? pushacross(foot.first, foot.second, centre.first, centre.second, v.Siz)
                : pushaway(foot.first, foot.second, centre.first, centre.second, v.Siz);
    storefromframe(v, moved, s);
    v.Collided = 1;
}

}  // namespace physics::detail
