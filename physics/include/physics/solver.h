/// \file
/// The solver's passes. stepphysics runs them in this order every step; an
/// application can also run one on its own.
#pragma once

#include <cstdint>

#include "physics/api.h"

namespace physics {

class Verlet;

/// Moves a particle back inside the world bounds (right edge before left,
/// bottom before top). A moved coordinate's previous value becomes its old
/// one, so the particle leaves the wall as fast as it passed it. Returns 0.
PHYSICS_API int32_t clamptobounds(Verlet& v);

/// Integrates every active particle inside the active area, clamps the ones
/// whose `active` is 1 to the bounds and pushes overlapping particles apart,
/// lowering their fricap. Returns 0.
PHYSICS_API int32_t updateverlets();

/// `iterations` passes, every one asked for (none for 0 or less), over every
/// constraint, moving its ends towards its rest length; removes the ones
/// stretched to their break point at the end of the last pass. Returns 0.
PHYSICS_API int32_t relaxconstraints();

/// Clamps every particle whose `active` is 1 and keeps those inside the
/// active area off the segments. Returns 0.
PHYSICS_API int32_t collidepolysegs();

/// One particle against every segment, in registry order. Returns 0.
PHYSICS_API int32_t collidewithpolysegs(Verlet& v);

}  // namespace physics
