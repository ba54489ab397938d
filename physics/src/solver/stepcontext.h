// What the passes of one step work with, built once by the step: whether
// contacts take friction, where the sweep starts, and the gravity and damping
// of a step split into parts.
#pragma once

#include <optional>

#include "solver/friction.h"

namespace physics::detail {

class StepStarts;

// Gravity and damping in the units a step is integrated in.
struct Motion {
    float gravityx;
    float gravityy;
    float damping;
};

struct StepContext {
    Friction friction;
    // Where each particle stood when the step began, for the segment pass's
    // sweep (sweepsegments in settings.h); null when it is not swept.
    const StepStarts* starts;
    // A sub-step's share of gravity and damping (substeps in settings.h);
    // none in a whole step, which integrates with the settings themselves.
    std::optional<Motion> part;
};

}  // namespace physics::detail
