// Sleep turned on and off, its speed and its count of steps changed, and
// islands woken by the application. What a step leaves asleep is checked
// by checksleepers (running.cpp): whatever the input, a sleeping particle
// has no speed and is one that may sleep.
#include <bit>

#include "operations.h"

namespace fuzz {

using namespace physics;

void changesleep(Expected& expected, ByteSource& in) {
    switch (in.pick(5)) {
        case 0:
            sleepislands = static_cast<int32_t>(in.pick(2));
            break;
        case 1:
            sleepspeed = in.real(0.0f, 0.5f);
            break;
        case 2:
            sleepsteps = in.integer(-2, 40);
            break;
        case 3:
            // Any particle ever made: one no longer registered is left alone.
            if (Made<Verlet>* v = choose(expected.verlets, in)) wake(*v->record);
            break;
        default:
            wakeall();
            break;
    }
}

void checksleepers() {
    int32_t asleep = 0;
    for (int32_t i = 0; i < verletcount; ++i) {
        const Verlet& v = *verlets[i];
        if (sleeping(v) == 0) continue;
        ++asleep;
        if (v.active != 1) fail("only a particle the step integrates sleeps");
        if (std::bit_cast<uint32_t>(v.X) != std::bit_cast<uint32_t>(v.OX) ||
            std::bit_cast<uint32_t>(v.Y) != std::bit_cast<uint32_t>(v.OY)) {
            fail("a sleeping particle has no speed");
        }
    }
    if (asleep != sleepingparticles()) fail("the count of sleeping particles is theirs");
    if (sleepislands == 0 && asleep != 0) fail("with sleep off, a step leaves nothing asleep");
}

}  // namespace fuzz
