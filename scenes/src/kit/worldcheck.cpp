/*
 * Scans the engine's particles in index order and describes the first one found broken, or returns
 * nothing when all pass.
 */
#include "scenes/worldcheck.h"

#include <cmath>

#include <physics/physics.h>

namespace scenes {

namespace {

bool finite(const physics::Verlet& v) {
    return std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.OX) && std::isfinite(v.OY);
}

// The centre, compared as clamptobounds compares: in float.
bool insidebounds(const physics::Verlet& v) {
    // A centre exactly on an edge counts as inside.
    return static_cast<float>(physics::boundsleft) <= v.X &&
           v.X <= static_cast<float>(physics::boundsright) &&
           static_cast<float>(physics::boundstop) <= v.Y &&
           v.Y <= static_cast<float>(physics::boundsbottom);
}

std::string describe(int32_t i, const physics::Verlet& v, const char* fault) {
    return "particle " + std::to_string(i) + " " + fault + ": X " + std::to_string(v.X) + " Y " +
           std::to_string(v.Y) + " OX " + std::to_string(v.OX) + " OY " + std::to_string(v.OY);
}

}  // namespace

std::optional<std::string> badparticle() {
    for (int32_t i = 0; i < physics::verletcount; ++i) {
        const physics::Verlet& v = *physics::verlets[i];
        if (!finite(v)) return describe(i, v, "is not finite");
        // Comes after the finite test because a NaN fails every comparison and would be reported
        // as out of bounds. Only active particles are held to the bounds; any other may stand
        // outside.
        if (v.active == 1 && !insidebounds(v)) return describe(i, v, "is outside the bounds");
    }
    return std::nullopt;
}

}  // namespace scenes
