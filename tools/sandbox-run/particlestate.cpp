#include "particlestate.h"

#include <physics/physics.h>
#include <platform/fnv1a.h>

namespace sandboxrun {

uint64_t statehash() {
    platform::Fnv1a hash;
    for (int32_t i = 0; i < physics::verletcount; ++i) {
        const physics::Verlet& particle = *physics::verlets[i];
        for (float value : {particle.X, particle.Y, particle.OX, particle.OY}) hash.addfloat(value);
    }
    return hash.value();
}

void printparticles(std::FILE* out) {
    for (int32_t i = 0; i < physics::verletcount; ++i) {
        const physics::Verlet& particle = *physics::verlets[i];
        std::fprintf(out, "%d %.9g %.9g %.9g %.9g\n", i, static_cast<double>(particle.X),
                     static_cast<double>(particle.Y), static_cast<double>(particle.OX),
                     static_cast<double>(particle.OY));
    }
}

}  // namespace sandboxrun
