/// \file
/// The application's collision areas, CollisionArea.
#pragma once

#include <cstdint>
#include <memory>

#include "physics/api.h"
#include "physics/world.h"

namespace physics {

/// A registered circle or box record for the application; no pass of the
/// engine reads it.
class PHYSICS_API CollisionArea {
public:
    /// Registers an area in `collisionareas`. `typ` 1: a circle of radius
    /// `size1`; any other `typ`: a box of `size1` by `size2`. (`p1`, `p2`) is
    /// the area's position, stored in x and y.
    static std::shared_ptr<CollisionArea> Create(int32_t typ, float p1, float p2, int32_t id,
                                                 float size1, float size2);
    /// Sets radius and xlen to `a` and ylen to `b`, whatever the kind.
    int32_t resize(float a, float b);
    /// Takes the area out of `collisionareas`. Removing one that is not live
    /// does nothing.
    int32_t remove();

    int32_t typ = 0;      ///< 1: a circle described by radius; otherwise a box of xlen by ylen
    float x = 0.0f;       ///< position x
    float y = 0.0f;       ///< position y
    float radius = 0.0f;  ///< radius of a circle
    float xlen = 0.0f;    ///< extent of a box along x
    float ylen = 0.0f;    ///< extent of a box along y
    int32_t ID = 0;       ///< collision ID the area belongs to
    int32_t index = 0;    ///< position in `collisionareas`
};

}  // namespace physics
