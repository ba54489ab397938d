/*
 * Reduces the particles' state to one 64-bit number, or prints it as text with one line per
 * particle. Both walk the particles in list order, so the result depends on that order.
 */
#include "sandbox/state.h"

#include <bit>

#include <physics/physics.h>

namespace sandbox {

uint64_t statehash() {
    uint64_t hash = 14695981039346656037ull;
    // Mixes the float's exact bits, low byte first whatever the host's byte order, so 0.0 and -0.0
    // hash differently.
    const auto mix = [&hash](float value) {
        const uint32_t bits = std::bit_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (bits >> shift) & 0xffu;
            hash *= 1099511628211ull;
        }
    };
    for (int32_t i = 0; i < physics::verletcount; ++i) {
        const physics::Verlet& particle = *physics::verlets[i];
        mix(particle.X);
        mix(particle.Y);
        mix(particle.OX);
        mix(particle.OY);
    }
    return hash;
}

void printparticles(std::FILE* out) {
    for (int32_t i = 0; i < physics::verletcount; ++i) {
        const physics::Verlet& particle = *physics::verlets[i];
        // Nine significant digits are enough to read back the same float.
        std::fprintf(out, "%d %.9g %.9g %.9g %.9g\n", i, static_cast<double>(particle.X),
                     static_cast<double>(particle.Y), static_cast<double>(particle.OX),
                     static_cast<double>(particle.OY));
    }
}

}  // namespace sandbox
