/*
 * Answers questions about sleep and ends it on request, each call going to the one shared sleep
 * state.
 */
#include "physics/sleep.h"

#include "physics/verlet.h"
#include "sleep/sleepstate.h"
#include "world/registered.h"

namespace physics {

int32_t sleepingparticles() {
    return detail::sleepstate().sleepers();
}

int32_t sleeping(const Verlet& v) {
    return detail::sleepstate().sleeps(v) ? 1 : 0;
}

int32_t wake(const Verlet& v) {
    detail::SleepState& state = detail::sleepstate();
    const int32_t i = detail::registeredposition(v);
    // A registered particle may still lie past the end of the rest list.
    if (i == detail::notregistered || i >= static_cast<int32_t>(state.particles().size())) return 0;
    detail::ParticleRest& rest = state.particles()[i];
    if (rest.island != 0) {
        // Island 0 means none; any other wakes whole.
        state.wakeislands({rest.island});
    } else {
        rest.stillsteps = 0;
    }
    return 0;
}

int32_t wakeall() {
    detail::sleepstate().wakeall();
    return 0;
}

}  // namespace physics
