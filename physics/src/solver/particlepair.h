// One pair of the particle pass: q, already taken by the pass, against p.
// Every pass that pairs particles goes through here, so they agree to the bit.
#pragma once

#include "solver/friction.h"

namespace physics {
class Verlet;
}

namespace physics::detail {

struct PartnerState;

// Skips p when the pass has taken it already or it is a ghost; otherwise, if
// the two overlap and may collide, lowers both fricaps (unless told to skip
// friction) and pushes them apart. p is a particle's record or the grid
// search's copy of it.
template <class Partner>
void collidepair(Verlet& q, Partner& p, Friction friction = Friction::apply);

extern template void collidepair(Verlet&, Verlet&, Friction);
extern template void collidepair(Verlet&, PartnerState&, Friction);

// The pair's contact alone, on copies of two records, for a solver that has
// already chosen the pair: if the two overlap, lowers both fricaps (unless
// told to skip friction) and pushes them apart, exactly as collidepair does.
void pushapart(PartnerState& q, PartnerState& p, Friction friction);

}  // namespace physics::detail
