/*
 * Builds a constant table that pairs a name with functions to read and write one of the world's
 * global variables as 32 bits, and judges whether given bits may stand for it. The settings'
 * entries come from the macro list in settingstable.h; maxdiameter and the intersection are added
 * by hand. A saver walks worldvalues(), calls `read` and passes the bits to refusal(), which
 * reports a problem as text and leaves the variable alone. `write` does not check its bits, so
 * refusal() has to come first.
 */
#include "worldvalues.h"

#include <cmath>
#include <type_traits>

#include <platform/bitcast.h>

#include "physics/geometry.h"
#include "physics/settings.h"
#include "physics/world.h"
#include "snapshot/decimal.h"
#include "world/settingstable.h"

namespace physics::detail {

namespace {

// The variable is a template argument, so the lambdas capture nothing and convert to the plain
// function pointers of WorldValue.
template <float& value>
constexpr WorldValue floatvalue(const char* name, ValueRule rule = ValueRule::number) {
    return {name, rule, [] { return platform::bitcast<uint32_t>(value); },
            [](uint32_t bits) { value = platform::bitcast<float>(bits); }};
}

// The casts keep the sign: -1 is read as 0xFFFFFFFF and written back as -1.
template <int32_t& value>
constexpr WorldValue integervalue(const char* name, ValueRule rule = ValueRule::anyinteger) {
    return {name, rule, [] { return static_cast<uint32_t>(value); },
            [](uint32_t bits) { value = static_cast<int32_t>(bits); }};
}

// A setting by its type. A snapshot holds a count up to its bound
// (settings.h), so that no file can make a step run for ever.
template <auto& value>
constexpr WorldValue setting(const char* name, ValueRule rule, int32_t most) {
    using Value = std::remove_reference_t<decltype(value)>;
    WorldValue entry;
    if constexpr (std::is_same_v<Value, float>) {
        entry = floatvalue<value>(name, rule);
    } else if constexpr (std::is_same_v<Value, int32_t>) {
        entry = integervalue<value>(name, rule);
    } else {
        entry = {name, rule, [] { return static_cast<uint32_t>(value); },
                 [](uint32_t bits) { value = static_cast<Value>(bits); }};
    }
    // floatvalue and integervalue leave `most` at 0, so the bound is set here for all three
    // branches.
    entry.most = most;
    return entry;
}

// The variable's spelling becomes its name in the snapshot, so renaming a setting renames its
// entry.
#define PHYSICS_SETTING_VALUE(variable, start, rule, most) \
    setting<variable>(#variable, ValueRule::rule, most),

// The settings' entries come from one macro, which the formatter cannot read.
// clang-format off
constexpr WorldValue values[] = {
    PHYSICS_SETTINGS(PHYSICS_SETTING_VALUE)
    integervalue<maxdiameter>("maxdiameter", ValueRule::notnegative),
    floatvalue<intersectua>("intersectua", ValueRule::anyfloat),
    floatvalue<intersectub>("intersectub", ValueRule::anyfloat),
    floatvalue<intersectx>("intersectx", ValueRule::anyfloat),
    floatvalue<intersecty>("intersecty", ValueRule::anyfloat),
};
// clang-format on

#undef PHYSICS_SETTING_VALUE

}  // namespace

std::span<const WorldValue> worldvalues() {
    return values;
}

std::string refusal(const WorldValue& value, uint32_t bits) {
    switch (value.rule) {
        case ValueRule::anyfloat:
        case ValueRule::anyinteger:
            return "";
        case ValueRule::number:
            return std::isnan(platform::bitcast<float>(bits)) ? "is not a number" : "";
        case ValueRule::notnegative:
            return static_cast<int32_t>(bits) < 0 ? "is negative" : "";
        case ValueRule::broadphase:
            return bits == static_cast<uint32_t>(Broadphase::grid) ||
                           bits == static_cast<uint32_t>(Broadphase::direct)
                       ? ""
                       : "is not a pair search";
        case ValueRule::solver:
            return bits == static_cast<uint32_t>(Solver::sequential) ||
                           bits == static_cast<uint32_t>(Solver::parallel)
                       ? ""
                       : "is not a solver";
        // Just the upper bound is checked: with `most` at 50, both 50 and -1 pass, and 51 gives
        // `is 51, more than the 50 a snapshot holds`.
        case ValueRule::count: {
            const auto count = static_cast<int32_t>(bits);
            return count > value.most ? "is " + decimal(count) + ", more than the " +
                                            decimal(value.most) + " a snapshot holds"
                                      : "";
        }
    }
    return "";
}

}  // namespace physics::detail
