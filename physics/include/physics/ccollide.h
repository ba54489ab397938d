/// \file
/// The deferred contact correction, ccollide.
#pragma once

#include <cstdint>
#include <memory>

#include "physics/api.h"
#include "physics/world.h"

namespace physics {

class Constraint;
class Verlet;

/// A deferred correction for a contact between a constraint and a particle,
/// collected and then applied all together by ccollide::update. No pass of
/// the engine makes or applies one: they are for the application's own
/// contact handling.
class PHYSICS_API ccollide {
public:
    /// Records the new positions of the constraint's ends and of the particle.
    /// Throws std::logic_error before initphysics and std::invalid_argument
    /// for a null constraint or particle, registering nothing.
    static std::shared_ptr<ccollide> Create(std::shared_ptr<Constraint> c,
                                            std::shared_ptr<Verlet> v, float cv1x, float cv1y,
                                            float cv2x, float cv2y, float vx, float vy);
    /// Drops every record and cuts `ccollides` to 10 positions.
    static int32_t clear();
    /// Moves every named particle to its recorded position, in creation order,
    /// its previous position becoming its old one (the jump is its velocity),
    /// then clears.
    static int32_t update();

    std::shared_ptr<Constraint> c;  ///< the constraint whose ends move
    std::shared_ptr<Verlet> v;      ///< the particle that moves
    float cv1x = 0.0f;              ///< the constraint's first end's new x (world units)
    float cv1y = 0.0f;              ///< the constraint's first end's new y
    float cv2x = 0.0f;              ///< the constraint's second end's new x
    float cv2y = 0.0f;              ///< the constraint's second end's new y
    float vx = 0.0f;                ///< the particle's new x
    float vy = 0.0f;                ///< the particle's new y
};

}  // namespace physics
