/// \file
/// The step driver: the one call that advances the simulation.
#pragma once

#include <cstdint>

#include "physics/api.h"

namespace physics {

/// Runs n whole steps (none for n of 0 or less), each the passes of solver.h in
/// order: updateverlets, relaxconstraints, collidepolysegs. Returns 0.
PHYSICS_API int32_t stepphysics(int32_t n);

/// Where the last stepphysics call spent its time, pass by pass: wall-clock
/// milliseconds summed over its steps, for programs that show them. Reading
/// the clock changes no result.
struct StepProfile {
    double particles = 0.0;    ///< updateverlets: integration and the particle pass
    double constraints = 0.0;  ///< relaxconstraints
    double segments = 0.0;     ///< collidepolysegs
};
/// The time the last stepphysics call spent in each pass.
PHYSICS_API extern StepProfile steptimes;

}  // namespace physics
