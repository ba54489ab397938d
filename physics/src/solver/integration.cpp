#include "physics/settings.h"
#include "physics/verlet.h"

namespace physics {

// Damping works on the velocity in double and rounds once. Gravity comes after
// damping and friction, so this step's increment is neither damped nor lost to
// a contact.
int32_t Verlet::update() {
    VX = static_cast<float>((static_cast<double>(X) - OX) * damping);
    VY = static_cast<float>((static_cast<double>(Y) - OY) * damping);
    VX *= fricap;
    VY *= fricap;
    fricap = 1.0f;
    VX += gravityx;
    VY += gravityy;
    OX = X;
    OY = Y;
    X += VX;
    Y += VY;
    return 0;
}

}  // namespace physics
