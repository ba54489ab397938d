// What a WorldQuery holds: copies of the world's particles, segments and
// exclusions as they stood, and a grid of the particles.
//
// A particle is filed in every cell its circle's box reaches, grown by a
// sliver so that a touch found through rounding is never lost to a cell's
// edge. The segments are few beside the particles, so both searches scan
// them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "physics/query.h"
#include "physics/settings.h"
#include "query/shapes.h"
#include "solver/uniformgrid.h"

namespace physics::detail {

struct QueryParticle {
    Circle circle;
    int32_t id;
    int32_t active;
    int32_t ghost;
    int32_t hidden;
    bool meetable;  // a circle a query can meet (iscircle), judged once when read
};

struct QuerySegment {
    Line line;
    int32_t id;
};

}  // namespace physics::detail

namespace physics {

struct WorldQuery::Index {
    explicit Index(Broadphase chosen) : search(chosen) {}

    // Copies the world as it stands and, for the grid, files its particles.
    void read();

    bool passes(const QueryFilter& filter, const detail::QueryParticle& particle) const;
    bool passes(const QueryFilter& filter, const detail::QuerySegment& segment) const;

    // Calls visit(i) for every particle that may touch the box, each one
    // once: in order by the plain scan, or by the grid for a box far beyond
    // it (nearthegrid), and otherwise in no order.
    template <class Visit>
    void eachparticlenear(const detail::Box& box, Visit visit) const;
    // The positions of the particles near the box that the filter lets and
    // that touches(circle) finds touching, in no order.
    template <class Touches>
    std::vector<int32_t> particlestouching(const detail::Box& near, const QueryFilter& filter,
                                           Touches touches) const {
        std::vector<int32_t> found;
        eachparticlenear(near, [&](int32_t i) {
            const detail::QueryParticle& particle = particles[static_cast<size_t>(i)];
            if (passes(filter, particle) && touches(particle.circle)) found.push_back(i);
        });
        return found;
    }
    // The positions of the segments that the filter lets and that
    // touches(line) finds touching, in registry order.
    template <class Touches>
    std::vector<int32_t> segmentstouching(const QueryFilter& filter, Touches touches) const {
        std::vector<int32_t> found;
        for (int32_t i = 0; i < static_cast<int32_t>(segments.size()); ++i) {
            const detail::QuerySegment& segment = segments[static_cast<size_t>(i)];
            if (passes(filter, segment) && touches(segment.line)) found.push_back(i);
        }
        return found;
    }
    // Calls visit(i) for every particle the ray may meet: by the grid, a cell
    // at a time along the ray, until it enters a cell well past the fraction
    // until() gives, the best meeting so far; every one, in order, for a ray
    // that reaches far beyond the grid (nearthegrid).
    template <class Visit, class Until>
    void eachparticlealong(const detail::Line& ray, Visit visit, Until until) const;

    Broadphase search;
    std::vector<detail::QueryParticle> particles;  // by registry position
    std::vector<detail::QuerySegment> segments;    // by registry position
    std::vector<std::pair<int32_t, int32_t>> exclusions;

    // The grid: `columns` by `rows` square cells of side `cell` from the
    // origin; empty when there is no particle to file.
    detail::UniformGrid grid;
    double originx = 0.0;
    double originy = 0.0;
    double cell = 1.0;
    double margin = 0.0;  // how far past its circle a particle is filed

private:
    void shapegrid();
    // Whether a question reaching over the box may be answered through the
    // grid: its arithmetic rounds by less than the sliver a particle is filed
    // with only as far as `farthest` cells beyond the grid. A question that
    // reaches farther, or over a box that is not a number, visits every
    // particle, as the plain scan does.
    bool nearthegrid(const detail::Box& box) const;
    // The cells a particle is filed in.
    detail::CellRange cellsfiled(const detail::Circle& circle) const {
        const double reach = circle.radius + margin;
        return grid.cellsof(circle.x - reach, circle.y - reach, circle.x + reach, circle.y + reach);
    }
    template <class Visit>
    void eachparticleincell(int32_t cell, Visit& visit) const;
};

template <class Visit>
void WorldQuery::Index::eachparticleincell(int32_t cell, Visit& visit) const {
    for (const int32_t* item = grid.begin(cell); item != grid.end(cell); ++item) visit(*item);
}

template <class Visit>
void WorldQuery::Index::eachparticlenear(const detail::Box& box, Visit visit) const {
    if (search == Broadphase::direct || (grid.columns() > 0 && !nearthegrid(box))) {
        for (int32_t i = 0; i < static_cast<int32_t>(particles.size()); ++i) visit(i);
        return;
    }
    if (grid.columns() == 0) return;
    const detail::CellRange range = grid.cellsof(box.left, box.top, box.right, box.bottom);
    // A particle filed in several of these cells is visited in the first of
    // them only, its top left one within the range: a box in a pile meets
    // most of its particles in four cells.
    for (int32_t row = range.top; row <= range.bottom; ++row) {
        for (int32_t column = range.left; column <= range.right; ++column) {
            const int32_t cell = grid.cellat(column, row);
            for (const int32_t* item = grid.begin(cell); item != grid.end(cell); ++item) {
                const detail::CellRange filed =
                    cellsfiled(particles[static_cast<size_t>(*item)].circle);
                if (std::max(filed.left, range.left) == column &&
                    std::max(filed.top, range.top) == row) {
                    visit(*item);
                }
            }
        }
    }
}

// Walks the cells the ray crosses inside the grid, in order (Amanatides and
// Woo), each cell entered at a known fraction of the ray.
template <class Visit, class Until>
void WorldQuery::Index::eachparticlealong(const detail::Line& ray, Visit visit, Until until) const {
    const detail::Box reach{std::min(ray.x1, ray.x2), std::min(ray.y1, ray.y2),
                            std::max(ray.x1, ray.x2), std::max(ray.y1, ray.y2)};
    if (search == Broadphase::direct || (grid.columns() > 0 && !nearthegrid(reach))) {
        for (int32_t i = 0; i < static_cast<int32_t>(particles.size()); ++i) visit(i);
        return;
    }
    if (grid.columns() == 0) return;
    const double dx = static_cast<double>(ray.x2) - ray.x1;
    const double dy = static_cast<double>(ray.y2) - ray.y1;
    // The stretch of the ray inside the grid.
    double enter = 0.0;
    double leave = 1.0;
    const auto clip = [&](double start, double towards, double low, double high) {
        if (towards == 0.0) return start >= low && start <= high;
        double near = (low - start) / towards;
        double far = (high - start) / towards;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        return enter <= leave;
    };
    const double right = originx + cell * grid.columns();
    const double bottom = originy + cell * grid.rows();
    if (!clip(ray.x1, dx, originx, right) || !clip(ray.y1, dy, originy, bottom)) return;

    const double startx = ray.x1 + enter * dx;
    const double starty = ray.y1 + enter * dy;
    int32_t column = grid.column(startx);
    int32_t row = grid.row(starty);
    const int32_t stepx = dx > 0.0 ? 1 : -1;
    const int32_t stepy = dy > 0.0 ? 1 : -1;
    // The fraction at which the ray crosses into the next column or row.
    const auto crossing = [](double start, double towards, double edge) {
        return towards == 0.0 ? std::numeric_limits<double>::infinity() : (edge - start) / towards;
    };
    // Worked out afresh for every column and row, so that no rounding adds
    // up along the ray.
    const auto columnexit = [&](int32_t c) {
        return crossing(ray.x1, dx, originx + cell * (c + (stepx > 0 ? 1 : 0)));
    };
    const auto rowexit = [&](int32_t r) {
        return crossing(ray.y1, dy, originy + cell * (r + (stepy > 0 ? 1 : 0)));
    };
    double nextcolumn = columnexit(column);
    double nextrow = rowexit(row);
    const double columnstep = dx == 0.0 ? 0.0 : cell / std::abs(dx);
    const double rowstep = dy == 0.0 ? 0.0 : cell / std::abs(dy);
    // One cell of slack past the best fraction: a meeting found through
    // rounding just beyond a cell's edge still ranks.
    const double slack = std::max(columnstep, rowstep);
    double entered = enter;
    for (;;) {
        if (entered > until() + slack) return;
        eachparticleincell(grid.cellat(column, row), visit);
        if (nextcolumn < nextrow) {
            column += stepx;
            entered = nextcolumn;
            nextcolumn = columnexit(column);
        } else {
            row += stepy;
            entered = nextrow;
            nextrow = rowexit(row);
        }
        if (entered > leave || column < 0 || column >= grid.columns() || row < 0 ||
            row >= grid.rows()) {
            return;
        }
    }
}

}  // namespace physics
