/*
 * Hashes X, Y, OX and OY of every particle with FNV-1a, in list order, so the order counts as well
 * as the values.
 */
#include "sandbox/statehash.h"

#include <physics/physics.h>
#include <platform/fnv1a.h>

namespace sandbox {

std::uint64_t statehash() {
    platform::Fnv1a hash;
    for (int32_t i = 0; i < physics::verletcount; ++i) {
        const physics::Verlet& particle = *physics::verlets[i];
        for (float value : {particle.X, particle.Y, particle.OX, particle.OY}) hash.addfloat(value);
    }
    return hash.value();
}

}  // namespace sandbox
