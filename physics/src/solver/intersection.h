// Two segments' crossing, as segmentsintersect finds it, without recording
// it in the module's intersection values: the parallel solver's threads find
// crossings at once, and the values would then hold whichever came last.
#pragma once

namespace physics::detail {

struct Intersection {
    bool parallel;  // the lines never meet; the rest is unset
    bool crosses;   // strictly inside both segments
    float ua;
    float ub;
    float x;
    float y;
};

Intersection intersection(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                          float y4);

// Into the module's intersection values, as segmentsintersect leaves them.
void record(const Intersection& found);

// Whether the module's intersection values take each crossing found.
enum class Recording { kept, skipped };

}  // namespace physics::detail
