#include "step/stagelist.h"

#include "physics/step.h"
#include "solver/stages.h"
#include "step/passtimer.h"

namespace physics::detail {

void runstages(const StepContext& context) {
    Stages& solver = *context.solver;
    timed(steptimes.particles, [&] {
        solver.integrate(context);              // move every particle on
        solver.pair(context, Friction::apply);  // push touching particles apart
    });
    timed(steptimes.constraints, [&] { solver.relax(context); });  // pull links to length
    timed(steptimes.segments, [&] { solver.collidesegments(context, Friction::apply); });
    // Each further contact pass pushes the same contacts again, without
    // taking friction a second time.
    for (int32_t pass = 1; pass < context.contactpasses; ++pass) {
        timed(steptimes.particles, [&] { solver.pair(context, Friction::skip); });
        timed(steptimes.segments, [&] { solver.collidesegments(context, Friction::skip); });
    }
}

}  // namespace physics::detail
