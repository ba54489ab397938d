/*
 * Keeps a table of particle positions by registry index, sized once by resize() and then filled in
 * separate index ranges by record(), for of() to look up.
 */
#include "stepstarts.h"

#include <cmath>

#include "physics/verlet.h"
#include "physics/world.h"
#include "sleep/sleepstate.h"

namespace physics::detail {

void StepStarts::resize() {
    points_.resize(static_cast<size_t>(verletcount));
}

void StepStarts::record(int32_t begin, int32_t end, const SleepState* sleep) {
    for (int32_t i = begin; i < end; ++i) {
        // A sleeper's entry keeps whatever it held before, so only particles awake at the
        // recording have a fresh one.
        if (!asleep(sleep, i)) points_[i] = {verlets[i]->X, verlets[i]->Y};
    }
}

Point StepStarts::of(const Verlet& v) const {
    const bool recorded = v.index >= 0 && v.index < static_cast<int32_t>(points_.size());
    if (!recorded) return {v.X, v.Y};
    const Point start = points_[v.index];
    if (std::isnan(start.first) || std::isnan(start.second)) return {v.X, v.Y};
    return start;
}

}  // namespace physics::detail
