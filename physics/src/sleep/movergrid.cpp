/*
 * Sorts the movers of a step into grid cells and tells whether a given particle is close to
 * touching one of them. file() boxes each mover, picks a cell size from those boxes and enters the
 * movers' numbers; near() then reads the one cell that holds the particle's centre and measures
 * real distances there. file() keeps a pointer to the caller's vector, so the vector must stay
 * alive and unaltered for as long as near() is called.
 */
#include "sleep/movergrid.h"

#include <algorithm>
#include <cmath>

#include "physics/verlet.h"

namespace physics::detail {

namespace {

// Cells the grid may have per filed mover, at least the fewest.
constexpr double cellspermover = 4.0;
constexpr double fewestcells = 1024.0;

// The distance from (x, y) to the line from (x1, y1) to (x2, y2).
double distance(double x, double y, const Mover& m) {
    const double dx = double{m.x2} - m.x1;
    const double dy = double{m.y2} - m.y1;
    const double length = dx * dx + dy * dy;
    double along = 0.0;
    // The nearest point's share of the way, held between the ends: from (13, 4) to the line (0,
    // 0)-(10, 0) it is 130 / 100, held to 1, so the distance is hypot(3, 4) = 5. A line of no
    // length keeps 0 and is met as a point.
    if (length > 0.0) along = std::clamp(((x - m.x1) * dx + (y - m.y1) * dy) / length, 0.0, 1.0);
    return std::hypot(x - (m.x1 + along * dx), y - (m.y1 + along * dy));
}

bool finite(double value) {
    return std::isfinite(value);
}

}  // namespace

void MoverGrid::file(const std::vector<Mover>& movers, double reach) {
    movers_ = &movers;
    const auto count = static_cast<int32_t>(movers.size());
    boxes_.resize(movers.size());
    ranges_.assign(movers.size(), nocells);
    double left = HUGE_VAL, top = HUGE_VAL, right = -HUGE_VAL, bottom = -HUGE_VAL;
    double sizes = 0.0;
    int32_t filed = 0;
    for (int32_t k = 0; k < count; ++k) {
        const Mover& m = movers[k];
        const double grown = std::fabs(double{m.radius}) + reach;
        const Box box{std::min(m.x1, m.x2) - grown, std::min(m.y1, m.y2) - grown,
                      std::max(m.x1, m.x2) + grown, std::max(m.y1, m.y2) + grown};
        boxes_[k] = box;
        if (!(finite(box.left) && finite(box.top) && finite(box.right) && finite(box.bottom))) {
            continue;
        }
        left = std::min(left, box.left);
        top = std::min(top, box.top);
        right = std::max(right, box.right);
        bottom = std::max(bottom, box.bottom);
        sizes += std::max(box.right - box.left, box.bottom - box.top);
        ++filed;
    }
    if (filed == 0) {
        grid_.shape(0.0, 0.0, 1.0, 1.0, 1, 1);
    } else {
        const double width = right - left;
        const double height = bottom - top;
        const double most = std::max(fewestcells, cellspermover * filed);
        // The largest wins: the average box, or a size that holds the cells to about `most`. For
        // 100 movers with boxes 10 wide spread over 3200 by 3200, `most` is 1024 and the square
        // root gives 100, so 32 by 32 cells.
        double size = std::max(
            {sizes / filed, std::sqrt(width * height / most), width / most, height / most});
        // Boxes that are all one and the same point give size 0, which the divisions below could
        // not use.
        if (!(size > 0.0) || !finite(size)) size = 1.0;
        grid_.shape(left, top, size, size,
                    static_cast<int32_t>(std::clamp(std::ceil(width / size), 1.0, most)),
                    static_cast<int32_t>(std::clamp(std::ceil(height / size), 1.0, most)));
        for (int32_t k = 0; k < count; ++k) {
            const Box& b = boxes_[k];
            if (finite(b.left) && finite(b.top) && finite(b.right) && finite(b.bottom)) {
                ranges_[k] = grid_.cellsof(b.left, b.top, b.right, b.bottom);
            }
        }
    }
    grid_.fill(count, [this](int32_t k) { return ranges_[k]; });
}

// A particle near a mover has its centre in the mover's grown box, and so in
// one of the cells the box was filed in.
bool MoverGrid::near(const Verlet& v) const {
    if (!finite(v.X) || !finite(v.Y)) return false;
    const int32_t cell = grid_.cellof(v.X, v.Y);
    // A particle of radius 4 reaches 5, so a mover of radius 2 is near it at any distance under 7.
    const double reach = std::fabs(double{v.Siz}) * (1.0 + nearshare);
    for (const int32_t* k = grid_.begin(cell); k != grid_.end(cell); ++k) {
        const Mover& m = (*movers_)[*k];
        if (distance(v.X, v.Y, m) < std::fabs(double{m.radius}) + reach) return true;
    }
    return false;
}

}  // namespace physics::detail
