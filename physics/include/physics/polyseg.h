/// \file
/// Fixed line segments, Polyseg.
#pragma once

#include <cstdint>
#include <memory>

#include "physics/api.h"
#include "physics/world.h"

namespace physics {

class Verlet;

/// A fixed line segment that particles rest on and slide along. Its two ends
/// are also inactive particles of radius 0, so the particle pass treats them
/// as point obstacles.
class PHYSICS_API Polyseg {
public:
    /// Makes the segment from (x1, y1) to (x2, y2) with its two end particles
    /// (registered in `verlets`, the first end first) and registers it.
    static std::shared_ptr<Polyseg> Create(float x1, float y1, float x2, float y2, float friction,
                                           int32_t id);

    /// Sets Friction.
    int32_t setfriction(float f);
    /// Moves the segment and its end particles' current positions, and
    /// re-evaluates `flipped` so a segment turned steep keeps colliding.
    int32_t reposition(float x1, float y1, float x2, float y2);
    /// Changes the ID of the segment and of both end particles.
    int32_t ChangeID(int32_t id);
    /// Takes the segment out of `polysegs`; its end particles stay registered.
    /// Removing one that is not live does nothing.
    int32_t remove();

    int32_t index = 0;           ///< position in `polysegs`
    float X1 = 0.0f;             ///< first end x (world units)
    float Y1 = 0.0f;             ///< first end y
    float X2 = 0.0f;             ///< second end x
    float Y2 = 0.0f;             ///< second end y
    float Friction = 0.0f;       ///< taken off a touching particle's fricap per contact
    std::shared_ptr<Verlet> v1;  ///< the particle at the first end
    std::shared_ptr<Verlet> v2;  ///< the particle at the second end
    int32_t flipped = 0;         ///< 1: vertical or steeper than 45 degrees
    int32_t ID = 0;              ///< collision group: never collides with particles of the same ID
};

/// The orientation class of a segment: 1 when it is vertical or steeper than
/// 45 degrees, else 0 (a slope of exactly 1 is 0).
PHYSICS_API int32_t segmentorientation(float x1, float y1, float x2, float y2);

}  // namespace physics
