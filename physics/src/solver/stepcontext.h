// What the stages of one step work with, resolved once when the step begins:
// the counts within their bounds, the pair search and its grids, the threads
// of the chosen solver, where the sweep starts, and the gravity and damping
// of a step split into parts, and which particles sleep. No stage reads
// these settings again.
#pragma once

#include <cstdint>
#include <optional>

#include "physics/settings.h"
#include "sleep/sleepstate.h"

namespace physics {
class Constraint;
}

namespace physics::detail {

class NearbyParticles;
class SegmentGrid;
class Stages;
class StepStarts;
class Workers;

// Gravity and damping in the units a step is integrated in.
struct Motion {
    float gravityx;
    float gravityy;
    float damping;
};

struct StepContext {
    // The solver that runs the stages, and the threads it runs them on: one
    // for the sequential solver.
    Stages* solver;
    Workers* workers;
    // How the collision passes find their pairs, and the grids they keep
    // from step to step.
    Broadphase broadphase;
    NearbyParticles* nearby;
    SegmentGrid* segmentgrid;
    // Relaxation passes (iterations), and particle and segment passes, the
    // first included (contactpasses); each within its bound.
    int32_t iterations;
    int32_t contactpasses;
    // The step's parts (substeps, within its bound) and which one this is,
    // from 0.
    int32_t parts;
    int32_t part;
    // Where each particle stood when this part began, for the segment pass's
    // sweep (sweepsegments); null when it is not swept.
    const StepStarts* starts;
    // A part's share of gravity and damping; none in a whole step, which
    // integrates with the settings themselves.
    std::optional<Motion> motion;
    // The sleeping particles, which every stage passes over; null when none
    // sleeps.
    const SleepState* sleep;

    // Whether an end of c sleeps, and c with it.
    bool linkasleep(const Constraint& c) const { return sleep != nullptr && sleep->linkasleep(c); }
};

}  // namespace physics::detail
