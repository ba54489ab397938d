#include "physics/step.h"

#include <chrono>

#include "physics/settings.h"
#include "physics/solver.h"
#include "solver/contactpasses.h"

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
        mark = addelapsed(mark, steptimes.segments);
        for (int32_t pass = 1; pass < contactpasses; ++pass) {
            detail::pairagain();
            mark = addelapsed(mark, steptimes.particles);
            detail::collidesegmentsagain();
            mark = addelapsed(mark, steptimes.segments);
        }
    }
    return 0;
}

}  // namespace physics
