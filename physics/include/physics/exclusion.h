/// \file
/// Pairs of collision IDs that never collide, IDexc.
#pragma once

#include <cstdint>
#include <memory>

#include "physics/api.h"
#include "physics/world.h"

namespace physics {

/// A pair of collision IDs that must not collide with each other. Equal IDs
/// never collide anyway; an entry extends that to two different IDs.
class PHYSICS_API IDexc {
public:
    /// Appends an entry to `exclusionlist`; duplicates are allowed.
    static std::shared_ptr<IDexc> Create(int32_t id1, int32_t id2);
    /// Takes this entry out of `exclusionlist`; others with the same IDs stay.
    int32_t remove();

    int32_t id1 = 0;  ///< one collision ID of the pair
    int32_t id2 = 0;  ///< the other; the pair is unordered
};

/// The same as IDexc::Create(id1, id2).
PHYSICS_API std::shared_ptr<IDexc> excludeids(int32_t id1, int32_t id2);

/// Whether some entry of `exclusionlist` names both IDs (in either field).
PHYSICS_API bool idsexcluded(int32_t first, int32_t second);

}  // namespace physics
