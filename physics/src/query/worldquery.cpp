/*
 * Answers ray, area and nearest-particle questions from the copies in the index, which are taken
 * on construction and again by update(). A question first refuses unusable arguments, then gathers
 * candidates by position, tests their shapes and ranks or sorts what is left, so the order in
 * which the grid visits particles does not show in the answer. Positions are turned into records
 * through the live registries at the very end, so those must still hold the same records at the
 * same positions as at the last read.
 */
#include <algorithm>
#include <cmath>
#include <tuple>

#include "physics/polyseg.h"
#include "physics/query.h"
#include "physics/verlet.h"
#include "physics/world.h"
#include "query/queryindex.h"
#include "query/shapes.h"

namespace physics {

namespace {

using detail::Meeting;

// A meeting ranked as raycast ranks them: by fraction, a particle before a
// segment, then by registry position.
struct Ranked {
    Meeting meeting;
    // False sorts before true, which is what puts a particle ahead of a segment at the same
    // fraction.
    bool segment;
    // Counts within the particles or within the segments, as the flag above says.
    int32_t index;

    // At fraction 0.4, particle 7 comes before segment 2, since the kind is compared before the
    // position. The ray tests return fractions from 0 to 1, never NaN, so the order is sound for
    // std::sort.
    auto key() const { return std::tuple(meeting.fraction, segment, index); }
    bool operator<(const Ranked& other) const { return key() < other.key(); }
};

// Fills in one of the two records and leaves the other as RayHit made it.
RayHit hitof(const Ranked& ranked) {
    RayHit hit;
    if (ranked.segment) {
        hit.segment = polysegs[ranked.index];
    } else {
        hit.particle = verlets[ranked.index];
    }
    hit.x = ranked.meeting.x;
    hit.y = ranked.meeting.y;
    hit.normalx = ranked.meeting.normalx;
    hit.normaly = ranked.meeting.normaly;
    hit.fraction = ranked.meeting.fraction;
    return hit;
}

// The records at the positions found, each once, in registry order.
template <class T>
std::vector<std::shared_ptr<T>> recordsat(const Registry<T>& registry,
                                          std::vector<int32_t>& positions) {
    // Sorts the caller's list in place. Repeats are not removed here: the searches that fill the
    // list must give each position once.
    std::sort(positions.begin(), positions.end());
    std::vector<std::shared_ptr<T>> records;
    records.reserve(positions.size());
    for (const int32_t i : positions) records.push_back(registry[static_cast<size_t>(i)]);
    return records;
}

}  // namespace

WorldQuery::WorldQuery(Broadphase search) : index_(std::make_unique<Index>(search)) {
    index_->read();
}

// Defaulted here, where Index is a complete type, as destroying the pointer to it requires.
WorldQuery::~WorldQuery() = default;
// A moved-from query has no index left, so it may be destroyed or assigned to but not asked
// anything.
WorldQuery::WorldQuery(WorldQuery&&) noexcept = default;
WorldQuery& WorldQuery::operator=(WorldQuery&&) noexcept = default;

// Changes to the world after the last read stay unseen by the tests until this is called.
void WorldQuery::update() {
    index_->read();
}

std::optional<RayHit> WorldQuery::raycast(float x1, float y1, float x2, float y2,
                                          const QueryFilter& filter) const {
    const detail::Line ray{x1, y1, x2, y2};
    if (!detail::isray(ray)) return std::nullopt;
    const Index& index = *index_;
    std::optional<Ranked> best;
    // Keeps the lowest ranked meeting. The grid may offer one particle from several cells, but its
    // key is then equal, not less, so the repeat changes nothing and needs no removal.
    const auto consider = [&best](const std::optional<Meeting>& meeting, bool segment, int32_t i) {
        if (!meeting) return;
        const Ranked ranked{*meeting, segment, i};
        if (!best || ranked < *best) best = ranked;
    };
    if (filter.particles) {
        index.eachparticlealong(
            ray,
            [&](int32_t i) {
                const detail::QueryParticle& particle = index.particles[static_cast<size_t>(i)];
                if (index.passes(filter, particle)) {
                    consider(detail::raymeetscircle(ray, particle.circle), false, i);
                }
            },
            [&best] {
                // Infinity until something is met, so the walk is not cut short; after that it can
                // stop soon past the best fraction.
                return best ? static_cast<double>(best->meeting.fraction)
                            : std::numeric_limits<double>::infinity();
            });
    }
    // Segments have no grid to walk, so every one is tested, even those beyond the best particle.
    for (int32_t i = 0; i < static_cast<int32_t>(index.segments.size()); ++i) {
        const detail::QuerySegment& segment = index.segments[static_cast<size_t>(i)];
        if (index.passes(filter, segment)) {
            consider(detail::raymeetssegment(ray, segment.line), true, i);
        }
    }
    if (!best) return std::nullopt;
    return hitof(*best);
}

// Gathers every meeting before the first call to hit, since the walk finds them in cell order
// rather than by fraction. Its until gives infinity, so no meeting ends the walk early.
int32_t WorldQuery::raycastall(float x1, float y1, float x2, float y2,
                               const std::function<bool(const RayHit&)>& hit,
                               const QueryFilter& filter) const {
    const detail::Line ray{x1, y1, x2, y2};
    if (!detail::isray(ray)) return 0;
    const Index& index = *index_;
    std::vector<Ranked> met;
    if (filter.particles) {
        index.eachparticlealong(
            ray,
            [&](int32_t i) {
                const detail::QueryParticle& particle = index.particles[static_cast<size_t>(i)];
                if (!index.passes(filter, particle)) return;
                if (const auto meeting = detail::raymeetscircle(ray, particle.circle)) {
                    met.push_back({*meeting, false, i});
                }
            },
            [] { return std::numeric_limits<double>::infinity(); });
    }
    for (int32_t i = 0; i < static_cast<int32_t>(index.segments.size()); ++i) {
        const detail::QuerySegment& segment = index.segments[static_cast<size_t>(i)];
        if (!index.passes(filter, segment)) continue;
        if (const auto meeting = detail::raymeetssegment(ray, segment.line)) {
            met.push_back({*meeting, true, i});
        }
    }
    // Also brings repeats of one particle together, their keys being equal, as std::unique removes
    // neighbours only.
    std::sort(met.begin(), met.end());
    // The grid meets a particle once in every cell it is filed in.
    met.erase(std::unique(met.begin(), met.end(),
                          [](const Ranked& a, const Ranked& b) {
                              return a.segment == b.segment && a.index == b.index;
                          }),
              met.end());
    int32_t calls = 0;
    for (const Ranked& ranked : met) {
        // Counted before the call, so the one that stops the run is included: with three meetings
        // and a false from the second, the result is 2.
        ++calls;
        if (!hit(hitof(ranked))) break;
    }
    return calls;
}

std::vector<std::shared_ptr<Verlet>> WorldQuery::particlesinbox(float x1, float y1, float x2,
                                                                float y2,
                                                                const QueryFilter& filter) const {
    const std::optional<detail::Box> box = detail::boxbetween(x1, y1, x2, y2);
    if (!box || !filter.particles) return {};
    std::vector<int32_t> found = index_->particlestouching(
        *box, filter,
        [&box](const detail::Circle& circle) { return detail::circletouchesbox(circle, *box); });
    return recordsat(verlets, found);
}

std::vector<std::shared_ptr<Verlet>> WorldQuery::particlesincircle(
    float x, float y, float radius, const QueryFilter& filter) const {
    const detail::Circle around{x, y, radius};
    // Written as a negation so that a NaN radius is refused along with a negative one.
    if (std::isnan(x) || std::isnan(y) || !(radius >= 0.0f) || !filter.particles) return {};
    // The box around the circle picks candidates only. With radius 5 at (0, 0), a particle of
    // radius 1 at (4.5, 4.5) lies in the box, but its squared distance 40.5 exceeds 6 * 6, so the
    // circle test drops it.
    const detail::Box near{static_cast<double>(x) - radius, static_cast<double>(y) - radius,
                           static_cast<double>(x) + radius, static_cast<double>(y) + radius};
    std::vector<int32_t> found =
        index_->particlestouching(near, filter, [&around](const detail::Circle& circle) {
            return detail::circletouchescircle(circle, around);
        });
    return recordsat(verlets, found);
}

std::vector<std::shared_ptr<Polyseg>> WorldQuery::segmentsinbox(float x1, float y1, float x2,
                                                                float y2,
                                                                const QueryFilter& filter) const {
    const std::optional<detail::Box> box = detail::boxbetween(x1, y1, x2, y2);
    // The filter's particles flag is not looked at here; passes() alone decides which segments
    // count.
    if (!box) return {};
    std::vector<int32_t> found = index_->segmentstouching(
        filter, [&box](const detail::Line& line) { return detail::segmenttouchesbox(line, *box); });
    return recordsat(polysegs, found);
}

std::vector<std::shared_ptr<Polyseg>> WorldQuery::segmentsincircle(
    float x, float y, float radius, const QueryFilter& filter) const {
    const detail::Circle around{x, y, radius};
    // The touch test squares the radius, so a negative one would otherwise act as its positive
    // twin.
    if (std::isnan(x) || std::isnan(y) || !(radius >= 0.0f)) return {};
    std::vector<int32_t> found = index_->segmentstouching(
        filter,
        [&around](const detail::Line& line) { return detail::segmenttouchescircle(line, around); });
    return recordsat(polysegs, found);
}

// Ranks by distance to the edge, so among circles that contain the point the one with the most
// negative gap wins: -5 beats -1.
std::shared_ptr<Verlet> WorldQuery::nearestparticle(float x, float y, float within,
                                                    const QueryFilter& filter) const {
    if (std::isnan(x) || std::isnan(y) || !(within >= 0.0f) || !filter.particles) return nullptr;
    const Index& index = *index_;
    const detail::Box box{static_cast<double>(x) - within, static_cast<double>(y) - within,
                          static_cast<double>(x) + within, static_cast<double>(y) + within};
    std::optional<std::pair<double, int32_t>> best;
    index.eachparticlenear(box, [&](int32_t i) {
        const detail::QueryParticle& particle = index.particles[static_cast<size_t>(i)];
        if (!index.passes(filter, particle)) return;
        const double gap = detail::gap(particle.circle, x, y);
        // Equal gaps fall to the lower registry position, whichever was visited first.
        const std::pair<double, int32_t> ranked{gap, i};
        // The box's corners reach farther than the limit: for within 10, about 14.1 from the
        // point. The gap is therefore checked again, with the limit itself included.
        if (gap <= within && (!best || ranked < *best)) best = ranked;
    });
    return best ? verlets[static_cast<size_t>(best->second)] : nullptr;
}

}  // namespace physics
