// The step's stages in the order they run, written once for both solvers:
// the table of contents of a step, or of each part of a step split into
// sub-steps. Each stage's time goes to its pass's total in steptimes.
#pragma once

#include "solver/stepcontext.h"

namespace physics::detail {

// Runs one part of a step through the context's solver.
void runstages(const StepContext& context);

}  // namespace physics::detail
