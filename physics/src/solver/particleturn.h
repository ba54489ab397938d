// How the step treats each particle when its turn comes: the rules both
// solvers share, so that they agree on which particles move and which pair.
#pragma once

#include "physics/solver.h"
#include "physics/verlet.h"
#include "solver/activearea.h"

namespace physics::detail {

// Whether the step integrates v: a particle not held still, inside the
// active area.
inline bool integrates(const Verlet& v) {
    return v.active != 0 && insideactivearea(v);
}

// Whether the collision passes move v: `active` exactly 1.
inline bool moves(const Verlet& v) {
    return v.active == 1;
}

// A moving particle's turn in the particle pass: it is kept inside the
// bounds, and inside the active area it is taken as q, its Collided cleared.
// Returns whether it was taken. A taken ghost pairs with nothing.
inline bool taketurn(Verlet& q) {
    clamptobounds(q);
    if (!insideactivearea(q)) return false;
    q.Collided = 0;
    return true;
}

}  // namespace physics::detail
