// The passes of solver.h one at a time, each as the sequential solver runs it
// in a whole step.
#include "physics/solver.h"

#include "solver/stages.h"
#include "step/stepsettings.h"

namespace physics {

namespace {

detail::StepContext onepass() {
    return detail::contextfor(Solver::sequential);
}

}  // namespace

int32_t updateverlets() {
    const detail::StepContext context = onepass();
    context.solver->integrate(context);
    context.solver->pair(context, detail::Friction::apply);
    return 0;
}

int32_t relaxconstraints() {
    const detail::StepContext context = onepass();
    context.solver->relax(context);
    return 0;
}

int32_t collidepolysegs() {
    const detail::StepContext context = onepass();
    context.solver->collidesegments(context, detail::Friction::apply);
    return 0;
}

}  // namespace physics
