// A uniform grid over the segments' boxes, for the segment pass: each cell
// lists, in registry order, every segment whose box reaches into it. A
// particle strictly inside a segment's box lies in one of the cells the box
// reaches, so the segments of its cell are all it can touch.
#pragma once

#include <cstdint>
#include <vector>

#include "segmentcontact.h"
#include "uniformgrid.h"

namespace physics {
class Verlet;
}

namespace physics::detail {

class SegmentGrid {
public:
    static constexpr int32_t nocell = -1;

    // Files every registered segment by its box. Called at the start of
    // every pass; the storage stays for the next one.
    void build();

    // The cell of the particle's centre; nocell when it is not a number
    // (then it is inside no box).
    int32_t cellof(const Verlet& v) const;
    int32_t cellof(Point p) const;
    // The positions of the segments of a cell, in increasing order.
    const int32_t* begin(int32_t cell) const { return grid_.begin(cell); }
    const int32_t* end(int32_t cell) const { return grid_.end(cell); }

private:
    UniformGrid grid_;
    std::vector<SegmentBox> boxes_;
};

}  // namespace physics::detail
