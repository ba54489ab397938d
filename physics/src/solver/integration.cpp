#include "integration.h"

#include "physics/settings.h"
#include "physics/verlet.h"

namespace physics {

namespace {

// The part being integrated; null in a whole step or outside the step.
const detail::Motion* integratingpart = nullptr;

detail::Motion motion() {
    if (integratingpart != nullptr) return *integratingpart;
    return {gravityx, gravityy, damping};
}

}  // namespace

detail::IntegratingPart::IntegratingPart(const std::optional<Motion>& part)
    : previous_(integratingpart) {
    integratingpart = part ? &*part : nullptr;
}

detail::IntegratingPart::~IntegratingPart() {
    integratingpart = previous_;
}

// Damping works on the velocity in double and rounds once. Gravity comes after
// damping and friction, so this step's increment is neither damped nor lost to
// a contact.
int32_t Verlet::update() {
    const detail::Motion m = motion();
    VX = static_cast<float>((static_cast<double>(X) - OX) * m.damping);
    VY = static_cast<float>((static_cast<double>(Y) - OY) * m.damping);
    VX *= fricap;
    VY *= fricap;
    fricap = 1.0f;
    VX += m.gravityx;
    VY += m.gravityy;
    OX = X;
    OY = Y;
    X += VX;
    Y += VY;
    return 0;
}

}  // namespace physics
