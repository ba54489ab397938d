#include "segmentgrid.h"

#include <algorithm>
#include <cmath>

#include "physics/polyseg.h"
#include "physics/verlet.h"
#include "physics/world.h"
#include "segmentcontact.h"

namespace physics::detail {

namespace {

// Cells per axis at most, and never narrower than a box's margin, so a box
// covers few of them.
constexpr double mostcellsperaxis = 64.0;

// A coordinate in cells, held to 0 .. count - 1; monotone, so a box's range
// of coordinates maps onto a range of cells holding every point inside it.
int32_t cellindex(double position, double origin, double inverse, int32_t count) {
    const double cells = std::floor((position - origin) * inverse);
    return static_cast<int32_t>(std::clamp(cells, 0.0, static_cast<double>(count - 1)));
}

// A box that holds no point: some edge is not a number.
bool empty(const SegmentBox& box) {
    return std::isnan(box.left) || std::isnan(box.right) || std::isnan(box.top) ||
           std::isnan(box.bottom);
}

}  // namespace

void SegmentGrid::build() {
    const int32_t count = polysegcount;
    std::vector<SegmentBox>& boxes = boxes_;
    boxes.resize(count);
    double minx = INFINITY, miny = INFINITY, maxx = -INFINITY, maxy = -INFINITY;
    for (int32_t j = 0; j < count; ++j) {
        boxes[j] = segmentbox(*polysegs[j]);
        const SegmentBox& box = boxes[j];
        if (empty(box)) continue;
        // Infinite edges reach the grid's border; the extent is the finite ones'.
        for (double x : {box.left, box.right}) {
            if (std::isfinite(x)) minx = std::min(minx, x), maxx = std::max(maxx, x);
        }
        for (double y : {box.top, box.bottom}) {
            if (std::isfinite(y)) miny = std::min(miny, y), maxy = std::max(maxy, y);
        }
    }
    if (minx > maxx) minx = maxx = 0.0;
    if (miny > maxy) miny = maxy = 0.0;
    const double margin = std::max(2.0 * maxdiameter, 1.0);
    const double width = std::max((maxx - minx) / mostcellsperaxis, margin);
    const double height = std::max((maxy - miny) / mostcellsperaxis, margin);
    originx_ = minx;
    originy_ = miny;
    inversewidth_ = 1.0 / width;
    inverseheight_ = 1.0 / height;
    columns_ = static_cast<int32_t>((maxx - minx) / width) + 1;
    rows_ = static_cast<int32_t>((maxy - miny) / height) + 1;

    // Count each cell's segments, then lay the lists out one after another
    // and fill them in registry order, which leaves every list sorted.
    const size_t cells = static_cast<size_t>(columns_) * rows_;
    start_.assign(cells + 1, 0);
    forcells([this](int32_t cell, int32_t) { ++start_[cell + 1]; });
    for (size_t cell = 1; cell <= cells; ++cell) start_[cell] += start_[cell - 1];
    segments_.resize(start_.back());
    filled_.assign(start_.begin(), start_.end() - 1);
    forcells([this](int32_t cell, int32_t j) { segments_[filled_[cell]++] = j; });
}

template <class Visit>
void SegmentGrid::forcells(Visit visit) const {
    for (int32_t j = 0; j < static_cast<int32_t>(boxes_.size()); ++j) {
        const SegmentBox& box = boxes_[j];
        if (empty(box)) continue;
        const int32_t left = cellindex(box.left, originx_, inversewidth_, columns_);
        const int32_t right = cellindex(box.right, originx_, inversewidth_, columns_);
        const int32_t top = cellindex(box.top, originy_, inverseheight_, rows_);
        const int32_t bottom = cellindex(box.bottom, originy_, inverseheight_, rows_);
        for (int32_t y = top; y <= bottom; ++y) {
            for (int32_t x = left; x <= right; ++x) visit(y * columns_ + x, j);
        }
    }
}

int32_t SegmentGrid::cellof(const Verlet& v) const {
    return cellof(Point{v.X, v.Y});
}

int32_t SegmentGrid::cellof(Point p) const {
    if (std::isnan(p.first) || std::isnan(p.second)) return nocell;
    return cellindex(p.second, originy_, inverseheight_, rows_) * columns_ +
           cellindex(p.first, originx_, inversewidth_, columns_);
}

}  // namespace physics::detail
