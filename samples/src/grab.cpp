#include "samples/grab.h"

#include <cmath>

#include <platform/graphics.h>
#include <scenes/view.h>

namespace samples {

namespace {

// The spring, as Box2D's mouse joint has it: an angular frequency (radians
// per step) and a damping ratio. Critically damped, the particle closes the
// gap without swinging past the cursor; at this frequency it settles within
// some twenty steps.
constexpr double gripfrequency = 0.3;

constexpr double gripdampingratio = 1.0;
constexpr double gripstiffness = gripfrequency * gripfrequency;         // per step squared
constexpr double gripdamping = 2.0 * gripdampingratio * gripfrequency;  // per step
// The most the grip changes the particle's velocity in one step (world units
// per step per step), forty times the scenes' gravity. A pull stretches the
// held particle's links by about its own length before the relaxation shares
// it out, and the cloth's threads break at a stretch of 6: measured on the
// cloth, a pull of 5 still tears nothing, 6 tears the particle out.
constexpr double maxpull = 4.0;

// Only a particle the world moves can be pulled; a ghost or a hidden one can.
constexpr physics::QueryFilter movingonly{.inactive = false};

// Still registered and moving: a removed particle keeps its fields, so its
// own index is checked against the registry.
bool moving(const physics::Verlet& particle) {
    return particle.active == 1 && particle.index >= 0 && particle.index < physics::verletcount &&
           physics::verlets[particle.index].get() == &particle;
}

}  // namespace

bool Grab::take(float x, float y, float reach) {
    release();
    held_ = physics::WorldQuery().nearestparticle(x, y, reach, movingonly);
    if (!held_) return false;
    last_ = held_;
    lastx_ = held_->OX;
    lasty_ = held_->OY;
    follow(x, y);
    return true;
}

void Grab::follow(float x, float y) {
    cursorx_ = x;
    cursory_ = y;
}

// The spring's pull less the particle's velocity times the damping, with
// gravity taken off so the particle rests at the cursor itself; bounded in
// length, then added to the velocity through the previous position. The
// velocity is how far the particle went since the last pull: a step split
// into parts leaves in X - OX only its last part's motion.
void Grab::pull() {
    if (!held_) return;
    if (!moving(*held_)) {
        release();
        return;
    }
    double x = gripstiffness * (cursorx_ - held_->X) -
               gripdamping * (static_cast<double>(held_->X) - lastx_) - physics::gravityx;
    double y = gripstiffness * (cursory_ - held_->Y) -
               gripdamping * (static_cast<double>(held_->Y) - lasty_) - physics::gravityy;
    lastx_ = held_->X;
    lasty_ = held_->Y;
    const double length = std::hypot(x, y);
    if (length > maxpull) {
        x *= maxpull / length;
        y *= maxpull / length;
    }
    held_->addvelocity(static_cast<float>(x), static_cast<float>(y));
}

void Grab::release() {
    held_.reset();
}

void Grab::forget() {
    *this = Grab();
}

void Grab::draw() const {
    if (!held_ || !moving(*held_)) return;
    platform::setcolor(255, 220, 0);
    scenes::worldline(held_->X, held_->Y, cursorx_, cursory_);
    platform::setcolor(255, 255, 255);
}

}  // namespace samples
