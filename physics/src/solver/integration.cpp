#include "physics/verlet.h"

namespace physics {

// The integration step arrives with the solver; until then a particle stays put.
int32_t Verlet::update() { return 0; }

}  // namespace physics
