// One particle against one segment: the contact of the segment pass. Every
// way of walking the segments goes through here, so they agree to the bit.
#pragma once

#include "physics/geometry.h"
#include "solver/friction.h"
#include "solver/intersection.h"

namespace physics {
class Polyseg;
class Verlet;
}  // namespace physics

namespace physics::detail {

// The segment's box grown by twice `maxdiameter` on every side, the pass's
// only broad phase: a particle whose centre is not strictly inside it is
// left alone.
struct SegmentBox {
    double left;
    double right;
    double top;
    double bottom;

    bool holds(const Verlet& v) const;
    bool meets(const SegmentBox& other) const;
};

SegmentBox segmentbox(const Polyseg& s);

// Unless the IDs keep them apart or the particle is outside the segment's
// box, puts the particle back to one radius from the segment's line when it
// overlaps the segment or its last move crossed it.
// Friction comes off the particle's fricap unless told to skip it; the
// crossing test records its intersection unless told to skip that.
void collidewithsegment(Verlet& v, const Polyseg& s, Friction friction, Recording recording);

// The same contact for the sweep: the crossing is judged along the way from
// `start`, where the particle stood when the step began, to where it is now,
// however long, and the segment is tested whenever that way's box meets the
// segment's box.
void sweepwithsegment(Verlet& v, const Polyseg& s, Friction friction, Point start,
                      Recording recording);

}  // namespace physics::detail
