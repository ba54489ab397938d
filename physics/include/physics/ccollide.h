// ccollide: a deferred correction for a contact between a constraint and a
// particle, collected and then applied all together by ccollide::update.
#pragma once

#include <cstdint>
#include <memory>

#include "physics/world.h"

namespace physics {

class Constraint;
class Verlet;

class ccollide {
public:
    // Records the new positions of the constraint's ends and of the particle.
    // Throws std::logic_error before initphysics and std::invalid_argument
    // for a null constraint or particle, registering nothing.
    static std::shared_ptr<ccollide> Create(std::shared_ptr<Constraint> c, std::shared_ptr<Verlet> v,
                                            float cv1x, float cv1y, float cv2x, float cv2y,
                                            float vx, float vy);
    // Drops every record and cuts `ccollides` to 10 positions.
    static int32_t clear();
    // Moves every named particle to its recorded position, in creation order,
    // its previous position becoming its old one (the jump is its velocity),
    // then clears.
    static int32_t update();

    std::shared_ptr<Constraint> c;
    std::shared_ptr<Verlet> v;
    float cv1x = 0.0f;
    float cv1y = 0.0f;
    float cv2x = 0.0f;
    float cv2y = 0.0f;
    float vx = 0.0f;
    float vy = 0.0f;
};

}  // namespace physics
