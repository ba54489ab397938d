// The contact passes after a step's first (contactpasses in settings.h), and
// the segment pass with its crossings swept from the step's starts
// (sweepsegments): the same order and rules, chosen by the step.
#pragma once

#include "solver/friction.h"

namespace physics::detail {

class StepStarts;

// The particle pass again, without integrating and without friction.
void pairagain();
// The segment pass; its crossings judged from `starts` when given, else
// from the previous positions, as written.
void collidesegments(Friction friction, const StepStarts* starts);

}  // namespace physics::detail
