/*
 * Steps the world with a plain grid search in place of the engine's. particlepass() moves the
 * particles, gathers those that can collide in partners_, with pushes_ parallel to it by index,
 * and calls build(), which sorts their indices by cell into members_. Pairs from the same or
 * neighbouring cells then go through visit() to the engine's own push, and step() follows with the
 * engine's constraint and segment passes.
 */
#include "floor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <physics/physics.h>

// The engine's own pair push and active-area test, so the floor does the
// same work per pair.
#include "solver/activearea.h"
#include "solver/particlepair.h"

namespace bench {

using physics::Verlet;
using physics::detail::insideactivearea;

void Floor::build() {
    double minx = INFINITY, miny = INFINITY, maxx = -INFINITY, maxy = -INFINITY;
    for (const Verlet* v : partners_) {
        minx = std::min(minx, double{v->X});
        maxx = std::max(maxx, double{v->X});
        miny = std::min(miny, double{v->Y});
        maxy = std::max(maxy, double{v->Y});
    }
    // With no partners the bounds are still infinite, and their difference could not be cast to a
    // cell count.
    if (partners_.empty()) minx = maxx = miny = maxy = 0.0;
    // At least 1, so that a largest diameter of zero never becomes a divisor.
    size_ = std::max(1.0, static_cast<double>(physics::maxdiameter));
    originx_ = minx;
    originy_ = miny;
    columns_ = static_cast<int>((maxx - minx) / size_) + 1;
    rows_ = static_cast<int>((maxy - miny) / size_) + 1;
    start_.assign(static_cast<size_t>(columns_) * rows_ + 1, 0);
    cells_.resize(partners_.size());
    for (size_t i = 0; i < partners_.size(); ++i) {
        cells_[i] = cell(*partners_[i]);
        // Counted one slot late, so that the running sum turns counts into starts: cells holding
        // 2, 0 and 3 give 0, 2, 2, 5, and cell 2 owns members 2 to 4.
        ++start_[cells_[i] + 1];
    }
    for (size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
    members_.resize(partners_.size());
    // A copy of the starts to advance while placing, as particlepass() still needs start_ intact.
    fill_.assign(start_.begin(), start_.end() - 1);
    for (size_t i = 0; i < partners_.size(); ++i) {
        members_[fill_[cells_[i]]++] = static_cast<int>(i);
    }
}

int Floor::cell(const Verlet& v) const {
    const int x = std::clamp(static_cast<int>((v.X - originx_) / size_), 0, columns_ - 1);
    const int y = std::clamp(static_cast<int>((v.Y - originy_) / size_), 0, rows_ - 1);
    return y * columns_ + x;
}

void Floor::particlepass() {
    const int32_t count = physics::verletcount;
    partners_.clear();
    pushes_.clear();
    for (int32_t i = 0; i < count; ++i) {
        Verlet& v = *physics::verlets[i];
        if (v.active != 0 && insideactivearea(v)) v.update();
    }
    for (int32_t i = 0; i < count; ++i) {
        Verlet& v = *physics::verlets[i];
        bool processed = false;
        if (v.active == 1) {
            physics::clamptobounds(v);
            processed = insideactivearea(v);
            if (processed) v.Collided = 0;
        }
        // A NaN or infinite position has no cell and would spoil the grid's bounds.
        if (v.ghost == 0 && std::isfinite(v.X) && std::isfinite(v.Y)) {
            partners_.push_back(&v);
            pushes_.push_back(processed);
        }
    }
    build();
    // Each pair once: a cell with itself, and with the next cell and the
    // three below it.
    for (int y = 0; y < rows_; ++y) {
        for (int x = 0; x < columns_; ++x) {
            const int here = y * columns_ + x;
            for (int k = start_[here]; k < start_[here + 1]; ++k) {
                const int a = members_[k];
                for (int l = k + 1; l < start_[here + 1]; ++l) visit(a, members_[l]);
                // Half of the neighbours are enough: cell (1, 1) skips (0, 1), which has already
                // looked right and met it.
                for (const auto& [nx, ny] :
                     {std::pair{x + 1, y}, {x - 1, y + 1}, {x, y + 1}, {x + 1, y + 1}}) {
                    if (nx < 0 || nx >= columns_ || ny >= rows_) continue;
                    const int there = ny * columns_ + nx;
                    for (int l = start_[there]; l < start_[there + 1]; ++l) {
                        visit(a, members_[l]);
                    }
                }
            }
        }
    }
}

// Only particles the pass processes push; obstacles are pushed by them.
void Floor::visit(int a, int b) {
    if (pushes_[a]) {
        physics::detail::collidepair(*partners_[a], *partners_[b]);
    } else if (pushes_[b]) {
        physics::detail::collidepair(*partners_[b], *partners_[a]);
    }
}

void Floor::step() {
    particlepass();
    physics::relaxconstraints();
    physics::collidepolysegs();
}

}  // namespace bench
