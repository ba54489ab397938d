// One visit of one constraint in a relaxation pass, shared by the written
// pass and the parallel solver's, so that both relax a constraint alike.
#pragma once

#include <cstdint>

namespace physics {
class Constraint;
}

namespace physics::detail {

// Whether pass `pass` (1 to passes) of a step's `passes` corrects a rigid
// constraint fully.
bool isfinalpass(int32_t pass, int32_t passes);

// Moves the ends towards the rest length and marks the constraint for
// removal once stretched to its break point; clears both ends' Collided.
void relax(Constraint& c, bool finalpass);

}  // namespace physics::detail
