/// \file
/// The distance link between two particles, Constraint.
#pragma once

#include <cstdint>
#include <memory>

#include "physics/api.h"
#include "physics/world.h"

namespace physics {

class Verlet;

/// A distance link between two particles, relaxed every step towards its rest
/// length and broken when stretched past its break point.
class PHYSICS_API Constraint {
public:
    /// Links `first` and `second`. A negative `length` measures the current
    /// distance between them; `breakpoint` of 0 or less never breaks; a
    /// non-zero `solid` also records the constraint in `solidconstraints`.
    /// Throws std::logic_error before initphysics and std::invalid_argument
    /// for a null particle, registering nothing.
    static std::shared_ptr<Constraint> Create(std::shared_ptr<Verlet> first,
                                              std::shared_ptr<Verlet> second, float elasticity,
                                              int32_t breakpoint, int32_t solid, float length);

    /// No longer drawn.
    int32_t hide();
    /// Drawn again.
    int32_t show();
    /// Takes the constraint out of `constraints` (not out of
    /// `solidconstraints`). Removing one that is not live does nothing.
    int32_t remove();

    int32_t index = 0;           ///< position in `constraints`
    int32_t caindex = 0;         ///< position in `solidconstraints`, for a solid constraint
    int32_t solid = 0;           ///< non-zero: recorded in `solidconstraints` too
    std::shared_ptr<Verlet> v1;  ///< first end
    std::shared_ptr<Verlet> v2;  ///< second end
    float Length = 0.0f;         ///< rest length (world units)
    float Elasticity = 0.0f;     ///< exactly 1: rigid; otherwise divides each correction
    int32_t hidden = 0;          ///< non-zero: not drawn
    float breakpoint = 0.0f;     ///< stretch (world units) at which it breaks; 0 or less: never
    int32_t setremove = 0;       ///< 1 once stretched to its break point
};

}  // namespace physics
