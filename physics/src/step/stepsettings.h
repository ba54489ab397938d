// A step's context from the settings as they stand when it begins: the one
// place the step reads and bounds them.
#pragma once

#include "physics/settings.h"
#include "solver/stepcontext.h"

namespace physics::detail {

// A whole step on `chosen`, its counts within their bounds, unswept; the
// step fills in its parts and the sweep's starts.
StepContext contextfor(Solver chosen);

}  // namespace physics::detail
