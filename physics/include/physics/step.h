/// \file
/// The step driver: the one call that advances the simulation.
#pragma once

#include <cstdint>

#include "physics/api.h"

namespace physics {

/// Runs n whole steps (none for n of 0 or less), each the passes of solver.h in
/// order: updateverlets, relaxconstraints, collidepolysegs. Returns 0.
///
/// At the settings' start values that is the whole step. The opt-in settings
/// of settings.h change it without changing its passes: `contactpasses` runs
/// the particle and segment passes again after the first three, `substeps`
/// runs the step as several shorter ones, `sweepsegments` has the segment
/// pass judge a crossing from where a particle stood when the step began,
/// and `separatecoincident` pushes apart particles on one point. `broadphase`
/// chooses how the collision passes find their pairs, with the same results.
///
/// An exception from an application's task runner (taskrunner.h) ends the
/// call between two of the step's jobs, the world whole, and comes out as it
/// is; the steps before it stand.
PHYSICS_API int32_t stepphysics(int32_t n);

/// Where the last stepphysics call spent its time, pass by pass: wall-clock
/// milliseconds summed over its steps, for programs that show them. Reading
/// the clock changes no result.
///
/// Each call sets every field to 0 before its first step, then adds to it the
/// time of its pass in every step it runs (every part of a step split into
/// substeps, and every further contact pass: the pair pass to `particles`,
/// the segment pass to `segments`). So the fields hold that call's time
/// alone, never an earlier call's; they are finite and never negative; and a
/// call that runs no step leaves them all 0. Besides stepphysics, only what
/// clears the world writes them, setting them to 0: shutdownphysics and a
/// snapshot's restore. The passes of solver.h called one by one leave them
/// alone. A pass can take less time than the clock tells, so one that ran
/// may read 0.
struct StepProfile {
    double particles = 0.0;    ///< updateverlets: integration and the particle pass
    double constraints = 0.0;  ///< relaxconstraints
    double segments = 0.0;     ///< collidepolysegs
    double sleep = 0.0;        ///< waking islands and putting them to sleep (sleep.h)
};
/// The time the last stepphysics call spent in each pass.
PHYSICS_API extern StepProfile steptimes;

}  // namespace physics
