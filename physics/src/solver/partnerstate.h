// What the particle pass reads and writes of a partner, packed into half a
// cache line. In a crowded pile the partners' own records lie scattered
// through memory, and reading them cost more than the pairs' arithmetic; the
// grid search pairs q against these copies and writes them back.
#pragma once

#include <cstdint>

namespace physics {
class Verlet;
}

namespace physics::detail {

// The fields keep the record's names, so that one collidepair serves both.
struct PartnerState {
    float X = 0.0f;
    float Y = 0.0f;
    float Siz = 0.0f;
    float mass = 0.0f;
    float friccr = 0.0f;
    float fricap = 0.0f;
    int32_t ID = 0;
    // The record's tests, as collidepair makes them: active == 1, ghost != 0
    // and done != 0.
    int8_t active = 0;
    int8_t ghost = 0;
    int8_t done = 0;

    static PartnerState of(const Verlet& v);
    // What a pairing may have changed, back into the record.
    void writeback(Verlet& v) const;
};

static_assert(sizeof(PartnerState) == 32);

}  // namespace physics::detail
