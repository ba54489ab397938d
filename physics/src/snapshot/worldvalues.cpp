#include "worldvalues.h"

#include <bit>
#include <cmath>

#include "physics/geometry.h"
#include "physics/settings.h"
#include "physics/world.h"
#include "snapshot/decimal.h"

namespace physics::detail {

namespace {

template <float& value>
constexpr WorldValue floatvalue(const char* name, ValueRule rule = ValueRule::number) {
    return {name, rule, [] { return std::bit_cast<uint32_t>(value); },
            [](uint32_t bits) { value = std::bit_cast<float>(bits); }};
}

template <int32_t& value>
constexpr WorldValue integervalue(const char* name, ValueRule rule = ValueRule::anyinteger) {
    return {name, rule, [] { return static_cast<uint32_t>(value); },
            [](uint32_t bits) { value = static_cast<int32_t>(bits); }};
}

// A step runs such a count up to its bound (settings.h); a snapshot holds no
// more, so that what it restores is what the step runs.
template <int32_t& value>
constexpr WorldValue countvalue(const char* name, int32_t most) {
    WorldValue count = integervalue<value>(name, ValueRule::count);
    count.most = most;
    return count;
}

constexpr WorldValue values[] = {
    integervalue<boundsleft>("boundsleft"),
    integervalue<boundstop>("boundstop"),
    integervalue<boundsright>("boundsright"),
    integervalue<boundsbottom>("boundsbottom"),
    integervalue<activeleft>("activeleft"),
    integervalue<activetop>("activetop"),
    integervalue<activeright>("activeright"),
    integervalue<activebottom>("activebottom"),
    floatvalue<viewx>("viewx"),
    floatvalue<viewy>("viewy"),
    floatvalue<zoomx>("zoomx"),
    floatvalue<zoomy>("zoomy"),
    floatvalue<zoomcentrex>("zoomcentrex"),
    floatvalue<zoomcentrey>("zoomcentrey"),
    floatvalue<damping>("damping"),
    floatvalue<gravityx>("gravityx"),
    floatvalue<gravityy>("gravityy"),
    floatvalue<collisionresponse>("collisionresponse"),
    countvalue<iterations>("iterations", maxiterations),
    {"broadphase", ValueRule::broadphase, [] { return static_cast<uint32_t>(broadphase); },
     [](uint32_t bits) { broadphase = static_cast<Broadphase>(bits); }},
    countvalue<contactpasses>("contactpasses", maxcontactpasses),
    integervalue<separatecoincident>("separatecoincident"),
    countvalue<substeps>("substeps", maxsubsteps),
    integervalue<sweepsegments>("sweepsegments"),
    integervalue<maxdiameter>("maxdiameter", ValueRule::notnegative),
    floatvalue<intersectua>("intersectua", ValueRule::anyfloat),
    floatvalue<intersectub>("intersectub", ValueRule::anyfloat),
    floatvalue<intersectx>("intersectx", ValueRule::anyfloat),
    floatvalue<intersecty>("intersecty", ValueRule::anyfloat),
};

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
            return std::isnan(std::bit_cast<float>(bits)) ? "is not a number" : "";
        case ValueRule::notnegative:
            return static_cast<int32_t>(bits) < 0 ? "is negative" : "";
        case ValueRule::broadphase:
            return bits == static_cast<uint32_t>(Broadphase::grid) ||
                           bits == static_cast<uint32_t>(Broadphase::direct)
                       ? ""
                       : "is not a pair search";
        case ValueRule::count: {
            const auto count = static_cast<int32_t>(bits);
            return count > value.most ? "is " + decimal(count) + ", more than the " +
                                            decimal(value.most) + " a step runs"
                                      : "";
        }
    }
    return "";
}

}  // namespace physics::detail
