// Questions drawn from one seeded generator, the same on every standard
// library, for the tests that ask a query many of them.
#pragma once

#include <cstdint>
#include <random>

#include <physics/physics.h>

class Draw {
public:
    explicit Draw(uint32_t seed) : generator_(seed) {}
    float real(float low, float high) {
        return low + (high - low) * static_cast<float>(generator_() >> 8) / 16777216.0f;
    }
    int32_t whole(int32_t low, int32_t high) {
        return low + static_cast<int32_t>(generator_() % static_cast<uint32_t>(high - low + 1));
    }
    bool chance(int32_t percent) { return whole(0, 99) < percent; }

private:
    std::mt19937 generator_;
};

// A filter that now and then acts as one of the IDs 1 to 6 and leaves out a
// kind of particle or segment.
inline physics::QueryFilter randomfilter(Draw& draw) {
    physics::QueryFilter filter;
    if (draw.chance(40)) filter.id = draw.whole(1, 6);
    filter.particles = !draw.chance(5);
    filter.segments = !draw.chance(20);
    filter.ghosts = !draw.chance(30);
    filter.inactive = !draw.chance(30);
    filter.hidden = !draw.chance(30);
    return filter;
}
