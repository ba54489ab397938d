#include "physics/render.h"

namespace physics {

int32_t drawphysics() {
    // Particles over constraints, segments over particles, images over everything.
    drawconstraints();
    drawverlets();
    drawpolysegs();
    drawphysicsimages();
    return 0;
}

}  // namespace physics
