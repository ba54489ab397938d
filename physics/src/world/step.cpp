#include "physics/step.h"

#include "physics/solver.h"

namespace physics {

int32_t stepphysics(int32_t n) {
    for (int32_t step = 0; step < n; ++step) {
        updateverlets();     // integrate, keep inside the bounds, separate particles
        relaxconstraints();  // pull linked particles back to their rest lengths
        collidepolysegs();   // keep particles off the segments
    }
    return 0;
}

}  // namespace physics
