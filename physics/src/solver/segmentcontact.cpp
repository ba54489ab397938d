#include "segmentcontact.h"

#include <algorithm>
#include <cmath>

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

bool SegmentBox::meets(const SegmentBox& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
}

namespace {

// The way from the particle's centre to `from` against the segment.
Intersection crossing(const Verlet& v, Point from, const Polyseg& s, Recording recording) {
    const Intersection found =
        intersection(v.X, v.Y, from.first, from.second, s.X1, s.Y1, s.X2, s.Y2);
    if (recording == Recording::kept) record(found);
    return found;
}

bool ignores(const Polyseg& s, const Verlet& v) {
    return s.ID == v.ID || idsexcluded(s.ID, v.ID);
}

// The point `radius` from the foot, square to the line from a to b, on the
// side where `start` lies; `centre` itself when the start is on the line.
Point onsideof(Point start, Point foot, Point centre, Point a, Point b, float radius) {
    const double alongx = static_cast<double>(b.first) - a.first;
    const double alongy = static_cast<double>(b.second) - a.second;
    const double length = std::hypot(alongx, alongy);
    double normalx = -alongy / length;
    double normaly = alongx / length;
    const double side = normalx * (static_cast<double>(start.first) - foot.first) +
                        normaly * (static_cast<double>(start.second) - foot.second);
    if (!(side != 0.0)) return centre;
    if (side < 0.0) normalx = -normalx, normaly = -normaly;
    return {static_cast<float>(foot.first + radius * normalx),
            static_cast<float>(foot.second + radius * normaly)};
}

// A contact's marks: friction off the particle's fricap unless told to
// skip it, and `Collided`.
void touch(Verlet& v, const Polyseg& s, Friction friction) {
    if (friction == Friction::apply) {
        v.fricap = static_cast<float>(static_cast<double>(v.fricap) - s.Friction - v.friccr);
    }
    v.Collided = 1;
}

// The contact once the particle is known to be near: a circle of `probe`
// about its centre finds the segment's line, and `place` says where the
// centre goes from its foot on it (points in the segment's frame).
template <class Place>
void resolve(Verlet& v, const Polyseg& s, Friction friction, float probe, Place place) {
    const Point a = inframe(s.X1, s.Y1, s);
    const Point b = inframe(s.X2, s.Y2, s);
    const Point centre = inframe(v.X, v.Y, s);
    const PointList hits = linecircle(a, b, centre, probe);
    if (hits.size() != 2) return;
    const Point foot = midpoint(hits[0], hits[1]);
    // Contacts beyond the ends are the particle pass's: the end particles.
    if (!between(foot.first, a.first, b.first)) return;
    touch(v, s, friction);
    storefromframe(v, place(foot, centre, a, b), s);
}

}  // namespace

void collidewithsegment(Verlet& v, const Polyseg& s, Friction friction, Recording recording) {
    if (ignores(s, v) || !segmentbox(s).holds(v)) return;
    // The path from the current position back to the old one, in the plane's
    // own coordinates whatever the segment's frame.
    const bool crossed = crossing(v, {v.OX, v.OY}, s, recording).crosses;
    resolve(v, s, friction, crossed ? crossingprobe : v.Siz,
            [crossed, r = v.Siz](Point foot, Point centre, Point, Point) {
                return crossed ? pushacross(foot.first, foot.second, centre.first, centre.second, r)
                               : pushaway(foot.first, foot.second, centre.first, centre.second, r);
            });
}

void sweepwithsegment(Verlet& v, const Polyseg& s, Friction friction, Point start,
                      Recording recording) {
    if (std::isnan(v.X) || std::isnan(v.Y) || ignores(s, v)) return;
    const SegmentBox way{std::min<double>(v.X, start.first), std::max<double>(v.X, start.first),
                         std::min<double>(v.Y, start.second), std::max<double>(v.Y, start.second)};
    if (!segmentbox(s).meets(way)) return;
    const Point from = inframe(start.first, start.second, s);
    if (const Intersection way = crossing(v, start, s, recording); way.crosses) {
        // Back to where the way crossed the segment, and a radius out on the
        // side it started from: inside the segment's extent wherever the
        // particle has gone since.
        const Point crossed = inframe(way.x, way.y, s);
        touch(v, s, friction);
        storefromframe(
            v,
            onsideof(from, crossed, crossed, inframe(s.X1, s.Y1, s), inframe(s.X2, s.Y2, s), v.Siz),
            s);
        return;
    }
    // A particle that came to rest exactly on the line goes back to the side
    // it started from; the others as written.
    resolve(v, s, friction, v.Siz, [from, r = v.Siz](Point foot, Point centre, Point a, Point b) {
        const bool online = centre.first == foot.first && centre.second == foot.second;
        if (online) return onsideof(from, foot, centre, a, b, r);
        return pushaway(foot.first, foot.second, centre.first, centre.second, r);
    });
}

}  // namespace physics::detail
