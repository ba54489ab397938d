// IDexc: a pair of collision IDs that must not collide with each other.
#pragma once

#include <cstdint>
#include <memory>

#include "physics/world.h"

namespace physics {

class IDexc {
public:
    // Appends an entry to `exclusionlist`; duplicates are allowed.
    static std::shared_ptr<IDexc> Create(int32_t id1, int32_t id2);
    // Takes this entry out of `exclusionlist`; others with the same IDs stay.
    int32_t remove();

    int32_t id1 = 0;
    int32_t id2 = 0;
};

// The same as IDexc::Create(id1, id2).
std::shared_ptr<IDexc> excludeids(int32_t id1, int32_t id2);

// Whether some entry of `exclusionlist` names both IDs (in either field).
bool idsexcluded(int32_t first, int32_t second);

}  // namespace physics
