/*
 * Gathers the settings and the kept storage into one StepContext, creating the storage if need be.
 */
#include "step/stepsettings.h"

#include <algorithm>

#include "sleep/sleepstate.h"
#include "step/passstorage.h"

namespace physics::detail {

StepContext contextfor(Solver chosen) {
    PassStorage& storage = passstorage();
    const bool parallel = chosen == Solver::parallel;
    return {
        .solver = parallel ? static_cast<Stages*>(&storage.parallel) : &storage.sequential,
        .workers = parallel ? &storage.parallel.workersforstep() : &storage.onethread,
        .broadphase = broadphase,
        .nearby = &storage.particles,
        .segmentgrid = &storage.segments,
        .iterations = iterations,
        .contactpasses = std::min(contactpasses, maxcontactpasses),
        .parts = std::clamp(substeps, 1, maxsubsteps),
        .part = 0,
        .starts = nullptr,
        .motion = std::nullopt,
        .sleep = sleepingnow(),
    };
}

}  // namespace physics::detail
