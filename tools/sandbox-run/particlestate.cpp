/*
 * Walks the global particle array in index order without changing it, so the output reflects the
 * state at the moment of the call.
 */
#include "particlestate.h"

#include <physics/physics.h>

namespace sandboxrun {

void printparticles(std::FILE* out) {
    for (int32_t i = 0; i < physics::verletcount; ++i) {
        const physics::Verlet& particle = *physics::verlets[i];
        std::fprintf(out, "%d %.9g %.9g %.9g %.9g\n", i, static_cast<double>(particle.X),
                     static_cast<double>(particle.Y), static_cast<double>(particle.OX),
                     static_cast<double>(particle.OY));
    }
}

}  // namespace sandboxrun
