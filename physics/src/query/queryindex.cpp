#include "query/queryindex.h"

#include <algorithm>
#include <cmath>

#include "physics/exclusion.h"
#include "physics/polyseg.h"
#include "physics/verlet.h"
#include "physics/world.h"

namespace physics {

namespace {

// How much wider than a cell the grid lets a particle's box be filed: a
// thousandth of a cell.
constexpr double sliver = 1e-3;

// A grid of about as many cells as particles, at most this many times more.
constexpr double cellsperparticle = 4.0;

// How many cells beyond the grid a question may reach and still be answered
// through it. Its rounding, a few parts in 1e16 of its reach, then stays a
// few parts in 1e10 of a cell, far inside the sliver.
constexpr double farthest = 1e6;

}  // namespace

void WorldQuery::Index::read() {
    particles.clear();
    particles.reserve(static_cast<size_t>(verletcount));
    for (int32_t i = 0; i < verletcount; ++i) {
        const Verlet& v = *verlets[i];
        const detail::Circle circle{v.X, v.Y, v.Siz};
        particles.push_back({circle, v.ID, v.active, v.ghost, v.hidden, detail::iscircle(circle)});
    }
    segments.clear();
    segments.reserve(static_cast<size_t>(polysegcount));
    for (int32_t i = 0; i < polysegcount; ++i) {
        const Polyseg& s = *polysegs[i];
        segments.push_back({{s.X1, s.Y1, s.X2, s.Y2}, s.ID});
    }
    exclusions.clear();
    for (const std::shared_ptr<IDexc>& entry : exclusionlist) {
        exclusions.emplace_back(entry->id1, entry->id2);
    }
    // The plain scan reads no grid.
    if (search == Broadphase::grid) shapegrid();
}

// Cells about as wide as the particles' mean diameter, or wider where they
// lie far apart, so that a cell holds a few particles.
void WorldQuery::Index::shapegrid() {
    double left = std::numeric_limits<double>::infinity();
    double top = left;
    double right = -left;
    double bottom = -left;
    double diameters = 0.0;
    int32_t count = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(particles.size()); ++i) {
        if (!particles[static_cast<size_t>(i)].meetable) continue;
        const detail::Circle& c = particles[static_cast<size_t>(i)].circle;
        left = std::min(left, static_cast<double>(c.x) - c.radius);
        top = std::min(top, static_cast<double>(c.y) - c.radius);
        right = std::max(right, static_cast<double>(c.x) + c.radius);
        bottom = std::max(bottom, static_cast<double>(c.y) + c.radius);
        diameters += 2.0 * c.radius;
        ++count;
    }
    if (count == 0) {
        grid.shape(0.0, 0.0, 1.0, 1.0, 0, 0);
        grid.fill(0, [](int32_t) { return detail::nocells; });
        return;
    }
    const double width = right - left;
    const double height = bottom - top;
    cell = std::max({diameters / count, std::sqrt(width * height / (cellsperparticle * count)),
                     std::max(width, height) / (cellsperparticle * count), 1e-6});
    margin = cell * sliver;
    originx = left - margin;
    originy = top - margin;
    const auto columns = static_cast<int32_t>((width + 2.0 * margin) / cell) + 1;
    const auto rows = static_cast<int32_t>((height + 2.0 * margin) / cell) + 1;
    grid.shape(originx, originy, cell, cell, columns, rows);
    grid.fill(static_cast<int32_t>(particles.size()), [&](int32_t i) {
        const detail::QueryParticle& particle = particles[static_cast<size_t>(i)];
        return particle.meetable ? cellsfiled(particle.circle) : detail::nocells;
    });
}

bool WorldQuery::Index::nearthegrid(const detail::Box& box) const {
    const double room = farthest * cell;
    return box.left >= originx - room && box.top >= originy - room &&
           box.right <= originx + cell * grid.columns() + room &&
           box.bottom <= originy + cell * grid.rows() + room;
}

namespace {

// Whether an entry of the exclusions names both IDs, in either field.
bool excluded(const std::vector<std::pair<int32_t, int32_t>>& exclusions, int32_t first,
              int32_t second) {
    return std::any_of(exclusions.begin(), exclusions.end(), [&](const auto& entry) {
        return (entry.first == first || entry.second == first) &&
               (entry.first == second || entry.second == second);
    });
}

bool collideswith(const QueryFilter& filter,
                  const std::vector<std::pair<int32_t, int32_t>>& exclusions, int32_t id) {
    return !filter.id || (*filter.id != id && !excluded(exclusions, *filter.id, id));
}

}  // namespace

bool WorldQuery::Index::passes(const QueryFilter& filter,
                               const detail::QueryParticle& particle) const {
    return particle.meetable && filter.particles && (filter.ghosts || particle.ghost == 0) &&
           (filter.inactive || particle.active == 1) && (filter.hidden || particle.hidden != 0) &&
           collideswith(filter, exclusions, particle.id);
}

bool WorldQuery::Index::passes(const QueryFilter& filter,
                               const detail::QuerySegment& segment) const {
    return filter.segments && collideswith(filter, exclusions, segment.id);
}

}  // namespace physics
