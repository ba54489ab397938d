/*
 * Creates particles and edits their state. Velocity is not stored on its own but is the gap
 * between the current and the previous position, so which of the two a method changes decides
 * whether it teleports, pushes or only changes speed. Creating and removing also update the
 * registry and then the sleep state, in that order.
 */
#include "physics/verlet.h"

#include "sleep/sleepstate.h"
#include "truncate.h"
#include "world/preconditions.h"
#include "world/registryedits.h"

namespace physics {

void Verlet::initialise(const std::shared_ptr<Verlet>& particle, float x, float y, float radius,
                        float mass, int32_t id, int32_t active, float offsetx, float offsety,
                        float friction) {
    detail::requireinitialised("physics::Verlet::Create");
    particle->X = x;
    particle->Y = y;
    // Velocity is X - OX, so an offset of 3 starts the particle at -3 per step.
    particle->OX = x + offsetx;
    particle->OY = y + offsety;
    particle->Siz = radius;
    particle->ID = id;
    particle->mass = mass;
    particle->active = active;
    // A factor of 1 keeps the whole velocity until a contact lowers it.
    particle->fricap = 1.0f;
    particle->friccr = friction;
    particle->hidden = 1;
    detail::registerrecord(verlets, verletcount, verletgrowth, particle, &Verlet::index);
    detail::sleepstate().particleadded();

    const float diameter = 2.0f * radius;
    if (diameter > static_cast<float>(maxdiameter)) {
        // A diameter beyond int32_t holds maxdiameter at its largest value.
        maxdiameter = detail::truncatesaturating(diameter + 1.0f);
    }
}

int32_t Verlet::setposition(int32_t x, int32_t y) {
    // The previous position shifts by the same amount, and must do so while X still holds the old
    // value. With X 10 and OX 8, a move to 50 gives OX 48, so the velocity stays 2.
    OX += static_cast<float>(x) - X;
    OY += static_cast<float>(y) - Y;
    X = static_cast<float>(x);
    Y = static_cast<float>(y);
    return 0;
}

int32_t Verlet::move(int32_t dx, int32_t dy) {
    // OX stays behind: with X 10 and OX 8, a shift of 3 raises the velocity from 2 to 5.
    X += static_cast<float>(dx);
    Y += static_cast<float>(dy);
    return 0;
}

int32_t Verlet::hide() {
    hidden = 0;
    return 0;
}

int32_t Verlet::show() {
    hidden = 1;
    return 0;
}

int32_t Verlet::setfriction(float f) {
    friccr = f;
    return 0;
}

int32_t Verlet::setmass(float m) {
    mass = m;
    return 0;
}

int32_t Verlet::activate() {
    active = 1;
    return 0;
}

int32_t Verlet::deactivate() {
    active = 0;
    return 0;
}

int32_t Verlet::setghost() {
    ghost = 1;
    return 0;
}

int32_t Verlet::unghost() {
    ghost = 0;
    return 0;
}

int32_t Verlet::setradius(float radius) {
    Siz = radius;
    return 0;
}

int32_t Verlet::setvelocity(float vx, float vy) {
    // The particle stays where it is; its old velocity is lost, since OX is worked out from X
    // alone.
    OX = X - vx;
    OY = Y - vy;
    return 0;
}

int32_t Verlet::addvelocity(float vx, float vy) {
    // Subtracted because a previous position further back means more speed: with X 10 and OX 8,
    // adding 3 gives OX 5 and velocity 5.
    OX -= vx;
    OY -= vy;
    return 0;
}

int32_t Verlet::attachimage(std::shared_ptr<platform::Image> img) {
    image = std::move(img);
    return 0;
}

int32_t Verlet::rotate(float a) {
    angle += a;
    return 0;
}

int32_t Verlet::setangle(float a) {
    angle = a;
    return 0;
}

int32_t Verlet::blend(int32_t mode) {
    blendmode = mode;
    return 0;
}

int32_t Verlet::color(int32_t red, int32_t green, int32_t blue) {
    r = red;
    g = green;
    b = blue;
    return 0;
}

int32_t Verlet::scale(float sx, float sy) {
    sclx = sx;
    scly = sy;
    return 0;
}

int32_t Verlet::alpha(float a) {
    alph = a;
    return 0;
}

int32_t Verlet::remove() {
    const int32_t position = index;
    // The sleep state is told only when a particle was really taken out, and gets the position it
    // held before.
    if (const auto removed = detail::swapremove(verlets, verletcount, *this, false)) {
        detail::sleepstate().particleremoved(position, *removed);
    }
    return 0;
}

}  // namespace physics
