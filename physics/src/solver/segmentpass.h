// The segment pass as the parallel solver runs it; the sequential solver's
// is SequentialSolver::collidesegments, beside it in segmentpass.cpp.
#pragma once

#include "solver/friction.h"
#include "solver/stepcontext.h"

namespace physics::detail {

// Every moving particle meets the segments as in the sequential pass, a
// block of particles at a time on the context's workers; the intersection
// values are not recorded.
void collidesegmentsonworkers(const StepContext& context, Friction friction);

}  // namespace physics::detail
