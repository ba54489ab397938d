// The step driver: the one call that advances the simulation.
#pragma once

#include <cstdint>

namespace physics {

// Runs n whole steps (none for n of 0 or less). Returns 0.
int32_t stepphysics(int32_t n);

}  // namespace physics
