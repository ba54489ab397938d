// The mouse's grip on a particle: a damped spring from the particle to the
// cursor, its pull bounded, so a body is pulled rather than torn. The grip
// puts nothing in the world: it only changes the held particle's velocity.
#pragma once

#include <memory>

#include <physics/physics.h>

namespace samples {

class Grab {
public:
    // Takes the moving particle nearest the world point, if one lies within
    // `reach` of its edge; true when one was taken. The cursor starts there.
    bool take(float x, float y, float reach);
    // Moves the cursor, the spring's other end (world units).
    void follow(float x, float y);
    // One step's pull of the held particle towards the cursor; call once
    // before each step. Lets go first of a particle the world no longer
    // moves (removed, fixed, or the world shut down).
    void pull();
    // Lets go of the particle held.
    void release();
    // Forgets the grip and the particle held last, on a world that has been
    // shut down.
    void forget();

    // The particle held, or null.
    const std::shared_ptr<physics::Verlet>& held() const { return held_; }
    // The particle held last, still named after release, or null.
    const std::shared_ptr<physics::Verlet>& last() const { return last_; }
    // The line drawn from the particle to the cursor while one is held.
    void draw() const;

private:
    std::shared_ptr<physics::Verlet> held_;
    std::shared_ptr<physics::Verlet> last_;
    float cursorx_ = 0.0f;
    float cursory_ = 0.0f;
    // Where the particle held stood at the last pull (world units).
    float lastx_ = 0.0f;
    float lasty_ = 0.0f;
};

}  // namespace samples
