// Whether a particle lies strictly inside the active area, the one place
// where both collision passes work. The integer edges compare as floats.
#pragma once

#include "physics/settings.h"
#include "physics/verlet.h"

namespace physics::detail {

inline bool insideactivearea(const Verlet& v) {
    return static_cast<float>(activeleft) < v.X && v.X < static_cast<float>(activeright) &&
           static_cast<float>(activetop) < v.Y && v.Y < static_cast<float>(activebottom);
}

}  // namespace physics::detail
