// A caller may set a constraint's particle to null after Create; every pass
// and the contact records then pass such a constraint over.
#pragma once

#include "physics/constraint.h"

namespace physics::detail {

inline bool hasends(const Constraint& c) {
    return c.v1 != nullptr && c.v2 != nullptr;
}

}  // namespace physics::detail
