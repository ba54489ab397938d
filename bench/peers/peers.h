// The rain and cloth scenes in two other engines, for side-by-side timing:
// the same layout, radii, gravity and time step.
#pragma once

#include "measure.h"

namespace bench::peers {

// Box2D 2.4.1: circles, 8 velocity and 3 position iterations, no sleeping,
// no continuous collision. Box2D is tuned for bodies of about a metre, so
// its world is ours scaled down ten times.
Run box2drain(int count);
// The cloth with rigid distance joints; its particles do not collide with
// one another, as ours (which share one ID) do not.
Run box2dcloth(int size);

// Chipmunk 7 with its spatial-hash broad phase and its default 10 iterations.
Run chipmunkrain(int count);

}  // namespace bench::peers
