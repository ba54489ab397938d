// The step driver: the one call that advances the simulation.
#pragma once

#include <cstdint>

namespace physics {

// Runs n whole steps (none for n of 0 or less). Returns 0.
int32_t stepphysics(int32_t n);

// Where the last stepphysics call spent its time, pass by pass: wall-clock
// milliseconds summed over its steps, for programs that show them. Reading
// the clock changes no result.
struct StepProfile {
    double particles = 0.0;    // updateverlets: integration and the particle pass
    double constraints = 0.0;  // relaxconstraints
    double segments = 0.0;     // collidepolysegs
};
extern StepProfile steptimes;

}  // namespace physics
