#include "physics/step.h"

#include <chrono>

#include "physics/solver.h"

namespace physics {

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds from `start` to now, added to `total`; now is returned.
Clock::time_point addelapsed(Clock::time_point start, double& total) {
    const Clock::time_point now = Clock::now();
    total += std::chrono::duration<double, std::milli>(now - start).count();
    return now;
}

}  // namespace

int32_t stepphysics(int32_t n) {
    steptimes = {};
    for (int32_t step = 0; step < n; ++step) {
        Clock::time_point mark = Clock::now();
        updateverlets();  // integrate, keep inside the bounds, separate particles
        mark = addelapsed(mark, steptimes.particles);
        relaxconstraints();  // pull linked particles back to their rest lengths
        mark = addelapsed(mark, steptimes.constraints);
        collidepolysegs();  // keep particles off the segments
        addelapsed(mark, steptimes.segments);
    }
    return 0;
}

}  // namespace physics
