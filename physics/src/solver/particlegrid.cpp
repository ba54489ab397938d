#include "particlegrid.h"

#include <algorithm>
#include <cmath>

#include "physics/verlet.h"

namespace physics::detail {

namespace {

// Enough cells for a few members each, however far apart the outliers are.
constexpr double cellspermember = 2.0;
constexpr double fewestcells = 64.0;

// Cell arithmetic rounds; widening every search by this fraction keeps the
// cells it visits a superset of the ones the exact test could accept.
constexpr double roundingallowance = 1e-9;

bool finite(const Verlet& v) {
    return std::isfinite(v.X) && std::isfinite(v.Y);
}

}  // namespace

void ParticleGrid::build(const std::vector<Verlet*>& particles, const std::vector<int32_t>& members,
                         double cellsize) {
    particles_ = &particles;
    cell_.assign(particles.size(), nocell);
    entry_.resize(particles.size());
    moved_.clear();
    movednext_.clear();
    movedprevious_.clear();
    columns_ = rows_ = 0;
    start_.assign(1, 0);
    filed_.clear();
    if (members.empty()) return;

    // The extent of the members that have a place; the others are filed
    // when the pass first gives them one.
    double minx = INFINITY, miny = INFINITY, maxx = -INFINITY, maxy = -INFINITY;
    for (int32_t i : members) {
        const Verlet& v = *particles[i];
        if (!finite(v)) continue;
        minx = std::min(minx, static_cast<double>(v.X));
        maxx = std::max(maxx, static_cast<double>(v.X));
        miny = std::min(miny, static_cast<double>(v.Y));
        maxy = std::max(maxy, static_cast<double>(v.Y));
    }
    if (minx > maxx) minx = maxx = miny = maxy = 0.0;
    const double width = maxx - minx;
    const double height = maxy - miny;
    const double mostcells = std::max(fewestcells, cellspermember * members.size());
    double size = std::max(cellsize, 1.0);
    while ((width / size + 1.0) * (height / size + 1.0) > mostcells) size *= 1.5;
    originx_ = minx;
    originy_ = miny;
    inversesize_ = 1.0 / size;
    columns_ = static_cast<int32_t>(width / size) + 1;
    rows_ = static_cast<int32_t>(height / size) + 1;
    const size_t cells = static_cast<size_t>(columns_) * rows_;
    movedhead_.assign(cells, gone);
    movedinrow_.assign(rows_, 0);

    // File the members cell by cell: count them, then lay the cells out.
    start_.assign(cells + 1, 0);
    for (int32_t i : members) {
        cell_[i] = cellof(*particles[i]);
        if (cell_[i] != nocell) ++start_[cell_[i] + 1];
    }
    for (size_t cell = 1; cell <= cells; ++cell) start_[cell] += start_[cell - 1];
    filed_.resize(start_.back());
    std::vector<int32_t>& next = movednext_;  // borrowed as fill positions
    next.assign(start_.begin(), start_.end() - 1);
    for (int32_t i : members) {
        if (cell_[i] == nocell) continue;
        const Verlet& v = *particles[i];
        const int32_t k = next[cell_[i]]++;
        filed_[k] = {v.X, v.Y, i};
        entry_[i] = k;
    }
    next.clear();
}

int32_t ParticleGrid::cellof(const Verlet& v) const {
    if (!finite(v)) return nocell;
    return row(v.Y) * columns_ + column(v.X);
}

ParticleGrid::Entry& ParticleGrid::entryof(int32_t i) {
    const int32_t k = entry_[i];
    return k >= 0 ? filed_[k] : moved_[-1 - k];
}

void ParticleGrid::leave(int32_t i) {
    const int32_t cell = cell_[i];
    if (cell == nocell) return;
    cell_[i] = nocell;
    const int32_t k = entry_[i];
    if (k >= 0) {
        filed_[k].index = gone;
        return;
    }
    // A moved entry is unlinked, so searches never walk past departed members.
    const int32_t node = -1 - k;
    const int32_t next = movednext_[node], previous = movedprevious_[node];
    if (previous != gone) {
        movednext_[previous] = next;
    } else {
        movedhead_[cell] = next;
    }
    if (next != gone) movedprevious_[next] = previous;
    --movedinrow_[cell / columns_];
}

void ParticleGrid::place(int32_t i) {
    const Verlet& v = *(*particles_)[i];
    const int32_t cell = cellof(v);
    if (cell == cell_[i]) {
        if (cell == nocell) return;
        Entry& entry = entryof(i);
        entry.x = v.X;
        entry.y = v.Y;
        return;
    }
    leave(i);
    if (cell == nocell) return;
    cell_[i] = cell;
    entry_[i] = -1 - static_cast<int32_t>(moved_.size());
    const auto node = static_cast<int32_t>(moved_.size());
    const int32_t next = movedhead_[cell];
    moved_.push_back({v.X, v.Y, i});
    movednext_.push_back(next);
    movedprevious_.push_back(gone);
    if (next != gone) movedprevious_[next] = node;
    movedhead_[cell] = node;
    ++movedinrow_[cell / columns_];
}

void ParticleGrid::remove(int32_t i) {
    leave(i);
}

void ParticleGrid::gather(double x, double y, double reach, int32_t after,
                          std::vector<int32_t>& out) const {
    if (columns_ == 0 || !(reach > 0.0) || !std::isfinite(x) || !std::isfinite(y)) return;
    const double widened = reach * (1.0 + roundingallowance);
    const int32_t left = column(x - widened), right = column(x + widened);
    const int32_t top = row(y - widened), bottom = row(y + widened);
    // Gone entries have index -1, which is never above `after`.
    const auto take = [&](const Entry& entry) {
        if (entry.index > after && std::fabs(entry.x - x) < reach &&
            std::fabs(entry.y - y) < reach) {
            out.push_back(entry.index);
        }
    };
    for (int32_t cy = top; cy <= bottom; ++cy) {
        const int32_t first = cy * columns_ + left;
        const int32_t last = cy * columns_ + right;
        for (int32_t k = start_[first]; k < start_[last + 1]; ++k) take(filed_[k]);
        if (movedinrow_[cy] == 0) continue;
        for (int32_t cell = first; cell <= last; ++cell) {
            for (int32_t k = movedhead_[cell]; k != gone; k = movednext_[k]) take(moved_[k]);
        }
    }
}

}  // namespace physics::detail
