/*
 * Packs a particle's record into its compact copy and writes back only position and fricap, so a
 * change to any other copied field is lost.
 */
#include "partnerstate.h"

#include "physics/verlet.h"

namespace physics::detail {

PartnerState PartnerState::of(const Verlet& v) {
    // Filled by position, so this order must match the struct's fields.
    return {v.X,
            v.Y,
            v.Siz,
            v.mass,
            v.friccr,
            v.fricap,
            v.ID,
            static_cast<int8_t>(v.active == 1 ? 1 : 0),
            static_cast<int8_t>(v.ghost != 0 ? 1 : 0),
            static_cast<int8_t>(v.done != 0 ? 1 : 0)};
}

void PartnerState::writeback(Verlet& v) const {
    v.X = X;
    v.Y = Y;
    v.fricap = fricap;
}

}  // namespace physics::detail
