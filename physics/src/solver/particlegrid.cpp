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
    const auto count = particles.size();
    entries_.assign(count, Entry{0.0f, 0.0f, nocell});
    previous_.assign(count, nocell);
    cell_.assign(count, nocell);
    columns_ = rows_ = 0;
    head_.clear();
    if (members.empty()) return;

    double minx = INFINITY, miny = INFINITY, maxx = -INFINITY, maxy = -INFINITY;
    for (int32_t i : members) {
        const Verlet& v = *particles[i];
        minx = std::min(minx, static_cast<double>(v.X));
        maxx = std::max(maxx, static_cast<double>(v.X));
        miny = std::min(miny, static_cast<double>(v.Y));
        maxy = std::max(maxy, static_cast<double>(v.Y));
    }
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
    head_.assign(static_cast<size_t>(columns_) * rows_, nocell);
    for (int32_t i : members) link(i, cellof(*particles[i]));
}

int32_t ParticleGrid::cellof(const Verlet& v) const {
    if (!finite(v)) return nocell;
    return row(v.Y) * columns_ + column(v.X);
}

void ParticleGrid::link(int32_t i, int32_t cell) {
    cell_[i] = cell;
    if (cell == nocell) return;
    const Verlet& v = *(*particles_)[i];
    const int32_t next = head_[cell];
    entries_[i] = {v.X, v.Y, next};
    previous_[i] = nocell;
    if (next != nocell) previous_[next] = i;
    head_[cell] = i;
}

void ParticleGrid::unlink(int32_t i) {
    const int32_t cell = cell_[i];
    if (cell == nocell) return;
    const int32_t next = entries_[i].next;
    if (previous_[i] != nocell) {
        entries_[previous_[i]].next = next;
    } else {
        head_[cell] = next;
    }
    if (next != nocell) previous_[next] = previous_[i];
    cell_[i] = nocell;
}

void ParticleGrid::place(int32_t i) {
    const Verlet& v = *(*particles_)[i];
    const int32_t cell = cellof(v);
    if (cell != cell_[i]) {
        unlink(i);
        link(i, cell);
    } else if (cell != nocell) {
        entries_[i].x = v.X;
        entries_[i].y = v.Y;
    }
}

void ParticleGrid::remove(int32_t i) {
    unlink(i);
}

void ParticleGrid::gather(double x, double y, double reach, int32_t after,
                          std::vector<int32_t>& out) const {
    if (head_.empty() || !(reach > 0.0) || !std::isfinite(x) || !std::isfinite(y)) return;
    const double widened = reach * (1.0 + roundingallowance);
    const int32_t left = column(x - widened), right = column(x + widened);
    const int32_t top = row(y - widened), bottom = row(y + widened);
    for (int32_t cy = top; cy <= bottom; ++cy) {
        for (int32_t cx = left; cx <= right; ++cx) {
            for (int32_t i = head_[cy * columns_ + cx]; i != nocell; i = entries_[i].next) {
                const Entry& entry = entries_[i];
                if (i > after && std::fabs(entry.x - x) < reach && std::fabs(entry.y - y) < reach) {
                    out.push_back(i);
                }
            }
        }
    }
}

}  // namespace physics::detail
