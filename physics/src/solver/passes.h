// Every pass of a step as the step runs it, each given the step's context:
// the first particle and segment passes, and the contact passes after them
// (contactpasses in settings.h), by the same order and rules.
#pragma once

#include "solver/stepcontext.h"

namespace physics::detail {

class Workers;

// Integrates every particle with the context's motion, then the particle pass.
void integrateandpair(const StepContext& context);
// The particle pass again, without integrating.
void pairagain(const StepContext& context);
// The segment pass; its crossings judged from the context's starts when it
// has them, else from the previous positions, as written.
void collidesegments(const StepContext& context);
// The same segment pass on every worker: each particle meets the segments as
// in the one above, but the intersection values are not recorded.
void collidesegments(const StepContext& context, Workers& workers);

}  // namespace physics::detail
