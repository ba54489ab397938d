// Where a particle is registered: a removed particle keeps its last index,
// and constraints and segments may still name it.
#pragma once

#include <cstdint>

#include "physics/verlet.h"
#include "physics/world.h"

namespace physics::detail {

inline constexpr int32_t notregistered = -1;

// v's position in `verlets`, or notregistered.
inline int32_t registeredposition(const Verlet& v) {
    const int32_t i = v.index;
    return i >= 0 && i < verletcount && verlets[i].get() == &v ? i : notregistered;
}

}  // namespace physics::detail
