// One visit of one constraint in a relaxation pass, and the passes of a
// step, shared by both solvers so that they relax a constraint alike.
#pragma once

#include <cstdint>

namespace physics {
class Constraint;
}

namespace physics::detail {

// Whether pass `pass` (1 to passes) of a step's `passes` corrects a rigid
// constraint fully.
bool isfinalpass(int32_t pass, int32_t passes);

// Calls pass(finalpass, lastpass) for each of a step's `passes` passes, none
// for 0 or less: whether it corrects a rigid constraint fully, and whether it
// is the step's last. The count of passes done never passes `passes`, so no
// count overflows, INT32_MAX included.
template <class Pass>
void eachrelaxationpass(int32_t passes, Pass pass) {
    for (int32_t done = 0; done < passes; ++done) {
        const int32_t k = done + 1;
        pass(isfinalpass(k, passes), k == passes);
    }
}

// Moves the ends towards the rest length and marks the constraint for
// removal once stretched to its break point; clears both ends' Collided.
void relax(Constraint& c, bool finalpass);

}  // namespace physics::detail
