/*
 * Holds the table of world values that the snapshot tests read, change and compare. Each entry
 * pairs a name with a reader of the value's 32 bits and a setter to one fixed test value. The two
 * helpers bind the engine's globals by reference, so an entry reports the value at the moment of
 * the call, not the one at the time the table was built. broadphase and solver have types of their
 * own that fit neither helper, so their entries are written out in place.
 */
#include "every_value.h"

#include <bit>

#include <physics/physics.h>

using namespace physics;

namespace {

// A negative value wraps modulo 2 to the 32, so -7 reads as 4294967289 and different integers
// still give different bits.
EveryValue integer(const char* name, std::int32_t& value, std::int32_t changed) {
    return {name, [&value] { return static_cast<std::uint32_t>(value); },
            [&value, changed] { value = changed; }};
}

EveryValue real(const char* name, float& value, float changed) {
    // Comparing bits tells -0 from 0 and lets a NaN equal itself, which comparing floats would
    // not.
    return {name, [&value] { return std::bit_cast<std::uint32_t>(value); },
            [&value, changed] { value = changed; }};
}

}  // namespace

const std::vector<EveryValue>& everyvalue() {
    // Built on the first call and kept, so the order is fixed and callers may match bits they
    // stored earlier to entries by index.
    static const std::vector<EveryValue> values{
        integer("boundsleft", boundsleft, -7),
        integer("boundstop", boundstop, -9),
        integer("boundsright", boundsright, 994),
        integer("boundsbottom", boundsbottom, 995),
        integer("activeleft", activeleft, -5),
        integer("activetop", activetop, -3),
        integer("activeright", activeright, 992),
        integer("activebottom", activebottom, 993),
        real("viewx", viewx, 1.25f),
        real("viewy", viewy, -2.5f),
        real("zoomx", zoomx, 0.5f),
        real("zoomy", zoomy, 3.0f),
        real("zoomcentrex", zoomcentrex, 11.0f),
        real("zoomcentrey", zoomcentrey, -13.0f),
        real("damping", damping, 0.9f),
        real("gravityx", gravityx, -0.01f),
        real("gravityy", gravityy, 0.3f),
        real("collisionresponse", collisionresponse, 0.25f),
        integer("iterations", iterations, 7),
        {"broadphase", [] { return static_cast<std::uint32_t>(broadphase); },
         [] { broadphase = Broadphase::direct; }},
        integer("contactpasses", contactpasses, 4),
        integer("separatecoincident", separatecoincident, 1),
        integer("substeps", substeps, 3),
        integer("sweepsegments", sweepsegments, 1),
        {"solver", [] { return static_cast<std::uint32_t>(solver); },
         [] { solver = Solver::parallel; }},
        integer("sleepislands", sleepislands, 1),
        real("sleepspeed", sleepspeed, 0.125f),
        integer("sleepsteps", sleepsteps, 12),
        integer("maxdiameter", maxdiameter, 81),
        real("intersectua", intersectua, 0.5f),
        real("intersectub", intersectub, 0.75f),
        real("intersectx", intersectx, 5.0f),
        real("intersecty", intersecty, -6.0f),
    };
    return values;
}
