/*
 * Feeds the counts, the last intersection and the state of the pooled particles and constraints
 * into one FNV-1a hash. The hash depends on order, so two runs can be compared only when their
 * pools were filled in the same order.
 */
#include <platform/fnv1a.h>

#include "expected.h"

namespace fuzz {

std::uint64_t fingerprint(const Expected& expected) {
    using namespace physics;
    platform::Fnv1a hash;
    const auto addinteger = [&hash](std::int32_t value) {
        // The cast keeps negative values distinct: -1 is hashed as 4294967295.
        hash.addword(static_cast<std::uint32_t>(value));
    };
    for (std::int32_t count :
         {verletcount, constraintcount, solidcount, polysegcount, collisionareacount, ccollidecount,
          maxdiameter, sleepingparticles()}) {
        addinteger(count);
    }
    for (float value : {intersectua, intersectub, intersectx, intersecty}) hash.addfloat(value);
    for (const Made<Verlet>& made : expected.verlets) {
        const Verlet& v = *made.record;
        for (float value : {v.X, v.Y, v.OX, v.OY, v.VX, v.VY, v.fricap}) hash.addfloat(value);
        for (std::int32_t value : {v.index, v.Collided, v.done, sleeping(v)}) addinteger(value);
    }
    for (const Made<Constraint>& made : expected.constraints) {
        addinteger(made.record->index);
        addinteger(made.record->setremove);
    }
    return hash.value();
}

}  // namespace fuzz
