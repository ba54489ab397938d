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
    grid_.shape(minx, miny, width, height, static_cast<int32_t>((maxx - minx) / width) + 1,
                static_cast<int32_t>((maxy - miny) / height) + 1);
    // Filled in registry order, which leaves every cell's list sorted.
    grid_.fill(count, [this](int32_t j) {
        const SegmentBox& box = boxes_[j];
        return empty(box) ? nocells : grid_.cellsof(box.left, box.top, box.right, box.bottom);
    });
}

int32_t SegmentGrid::cellof(const Verlet& v) const {
    return cellof(Point{v.X, v.Y});
}

int32_t SegmentGrid::cellof(Point p) const {
    if (std::isnan(p.first) || std::isnan(p.second)) return nocell;
    return grid_.cellof(p.first, p.second);
}

}  // namespace physics::detail
