// The mouse's grip on a particle: a soft link from the nearest particle to an
// inactive, invisible particle that follows the cursor, taken away on release.
#pragma once

#include <cstdint>
#include <memory>

#include <physics/physics.h>

namespace samples {

class Grab {
public:
    // Takes the moving particle nearest the world point, if one lies within
    // `reach` of its edge; true when one was taken.
    bool take(float x, float y, float reach);
    // Moves the cursor's end of the link.
    void follow(float x, float y);
    // Takes the link and the cursor's particle away.
    void release();
    // Forgets the grip and the particle held last, on a world that has been
    // shut down: removes nothing.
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
    std::shared_ptr<physics::Verlet> cursor_;
    std::shared_ptr<physics::Constraint> link_;
};

}  // namespace samples
