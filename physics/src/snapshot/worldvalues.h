// The module-level values a step or a drawing pass reads: every setting of
// settings.h, maxdiameter and the last intersection. A snapshot holds them
// by name, so one saved before a setting existed restores that setting at
// its start value. A new setting is one line in world/settingstable.h.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace physics::detail {

// What a snapshot may hold for a value; the engine's own code never makes
// anything else. Positions may be NaN, so the intersection may be too.
enum class ValueRule : uint8_t {
    anyfloat,
    number,  // a float that is not NaN
    anyinteger,
    notnegative,  // an integer of 0 or more
    broadphase,   // one of the pair searches
    solver,       // one of the solvers
    count,        // an integer no more than `most`: a step's passes of some kind
};

struct WorldValue {
    const char* name;
    ValueRule rule;
    uint32_t (*read)();       // the value's bits
    void (*write)(uint32_t);  // sets the value from its bits
    int32_t most = 0;         // a count's bound
};

std::span<const WorldValue> worldvalues();

// Why `bits` cannot be the value, after its name; empty when it can be.
std::string refusal(const WorldValue& value, uint32_t bits);

}  // namespace physics::detail
