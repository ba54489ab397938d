/// \file
/// Questions to the world: what a ray meets first, what lies in a box or a
/// circle, and which particle lies nearest a point.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "physics/api.h"
#include "physics/settings.h"

namespace physics {

class Verlet;
class Polyseg;

/// Which particles and segments a query sees. At its start values, every
/// one: a filter only leaves things out.
struct QueryFilter {
    /// Acts as a particle of this collision ID would: leaves out the
    /// particles and segments of the same ID, and those whose ID an entry of
    /// `exclusionlist` pairs with it. None: every ID.
    std::optional<int32_t> id{};
    bool particles = true;  ///< false: no particle at all
    bool segments = true;   ///< false: no segment at all
    bool ghosts = true;     ///< false: no particle whose `ghost` is non-zero
    bool inactive = true;   ///< false: no particle whose `active` is not 1
    bool hidden = true;     ///< false: no particle whose `hidden` is 0 (not drawn)
};

/// Where a ray met a particle's circle or a segment; exactly one of
/// `particle` and `segment` is set.
struct RayHit {
    std::shared_ptr<Verlet> particle;  ///< the particle met, or null
    std::shared_ptr<Polyseg> segment;  ///< the segment met, or null
    float x = 0.0f;                    ///< the point met, x (world units)
    float y = 0.0f;                    ///< the point met, y
    float normalx = 0.0f;              ///< unit normal of what was met there, against the ray: x
    float normaly = 0.0f;              ///< the normal's y
    float fraction = 0.0f;             ///< how far along the ray: 0 at its start, 1 at its end
};

/// The world as it stood when the query was made, ready for any number of
/// questions. Making one reads every particle, segment and exclusion once
/// and files them in a grid; a question then looks at the few near it. It
/// holds copies, so it answers for the world as it stood, however the world
/// changes after: make another (or call `update`) once the world has
/// stepped or changed. Answers name records by their registry positions at
/// that moment, through the registries, which must not have changed.
///
/// Every answer is the one a plain scan of every particle and segment gives,
/// to the bit, in the same order; `Broadphase::direct` makes a query that is
/// that scan. A query never changes the world. Its const questions may be
/// asked from several threads at once, while nothing steps or changes the
/// world.
///
/// Shapes: a particle is the circle of radius `Siz` about (`X`, `Y`); a
/// segment is the line from (`X1`, `Y1`) to (`X2`, `Y2`). Bad input gets an
/// empty answer: a point, radius or distance that is not a number, a ray of
/// zero length or with an end that is not finite, a negative radius or
/// distance. A box's corners may come in either order.
class PHYSICS_API WorldQuery {
public:
    /// Reads the world as it stands, searched by `search` (the grid unless
    /// `Broadphase::direct`).
    explicit WorldQuery(Broadphase search = Broadphase::grid);
    ~WorldQuery();
    /// Takes over another query's copy of the world; the other may then only
    /// be assigned to or destroyed.
    WorldQuery(WorldQuery&&) noexcept;
    /// Takes over another query's copy of the world.
    WorldQuery& operator=(WorldQuery&&) noexcept;

    /// Reads the world again, as it stands now.
    void update();

    /// The first particle or segment the ray from (x1, y1) to (x2, y2)
    /// meets: the one at the smallest fraction, a particle before a segment
    /// at the same one, each kind in registry order. A ray that starts
    /// inside or on a circle does not meet it, and a ray along a segment's
    /// line does not meet the segment. None when it meets nothing.
    std::optional<RayHit> raycast(float x1, float y1, float x2, float y2,
                                  const QueryFilter& filter = {}) const;
    /// Calls `hit` for everything the ray meets, in the order raycast ranks
    /// them, the first being raycast's; stops when `hit` returns false.
    /// Returns how many calls it made.
    int32_t raycastall(float x1, float y1, float x2, float y2,
                       const std::function<bool(const RayHit&)>& hit,
                       const QueryFilter& filter = {}) const;

    /// The particles whose circles overlap or touch the box between the
    /// corners (x1, y1) and (x2, y2), in registry order.
    std::vector<std::shared_ptr<Verlet>> particlesinbox(float x1, float y1, float x2, float y2,
                                                        const QueryFilter& filter = {}) const;
    /// The particles whose circles overlap or touch the circle of `radius`
    /// about (x, y), in registry order.
    std::vector<std::shared_ptr<Verlet>> particlesincircle(float x, float y, float radius,
                                                           const QueryFilter& filter = {}) const;
    /// The segments that cross or touch the box between the corners (x1, y1)
    /// and (x2, y2), in registry order.
    std::vector<std::shared_ptr<Polyseg>> segmentsinbox(float x1, float y1, float x2, float y2,
                                                        const QueryFilter& filter = {}) const;
    /// The segments that cross or touch the circle of `radius` about (x, y),
    /// in registry order.
    std::vector<std::shared_ptr<Polyseg>> segmentsincircle(float x, float y, float radius,
                                                           const QueryFilter& filter = {}) const;

    /// The particle whose circle's edge lies nearest (x, y), the distance
    /// negative inside the circle, if that distance is at most `within`; the
    /// first in registry order among equals. Null when none is.
    std::shared_ptr<Verlet> nearestparticle(float x, float y, float within,
                                            const QueryFilter& filter = {}) const;

private:
    struct Index;
    std::unique_ptr<Index> index_;
};

}  // namespace physics
