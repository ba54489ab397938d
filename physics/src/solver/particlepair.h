// One pair of the particle pass: q, already taken by the pass, against p.
// Every pass that pairs particles goes through here, so they agree to the bit.
#pragma once

namespace physics {
class Verlet;
}

namespace physics::detail {

// Skips p when the pass has taken it already or it is a ghost; otherwise, if
// the two overlap and may collide, lowers both fricaps and pushes them apart.
void collidepair(Verlet& q, Verlet& p);

}  // namespace physics::detail
