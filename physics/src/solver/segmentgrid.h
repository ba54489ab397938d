// A uniform grid over the segments' boxes, for the segment pass: each cell
// lists, in registry order, every segment whose box reaches into it. A
// particle strictly inside a segment's box lies in one of the cells the box
// reaches, so the segments of its cell are all it can touch.
#pragma once

#include <cstdint>
#include <vector>

#include "segmentcontact.h"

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
    const int32_t* begin(int32_t cell) const { return segments_.data() + start_[cell]; }
    const int32_t* end(int32_t cell) const { return segments_.data() + start_[cell + 1]; }

private:
    // Calls visit(cell, segment) for every cell each segment's box reaches.
    template <class Visit>
    void forcells(Visit visit) const;

    double originx_ = 0.0;
    double originy_ = 0.0;
    double inversewidth_ = 0.0;
    double inverseheight_ = 0.0;
    int32_t columns_ = 0;
    int32_t rows_ = 0;
    std::vector<int32_t> start_;     // where each cell's list begins in segments_
    std::vector<int32_t> segments_;  // the lists, one after another
    std::vector<SegmentBox> boxes_;
    std::vector<int32_t> filled_;
};

}  // namespace physics::detail
