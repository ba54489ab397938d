// A fresh world whose bounds and active area span -1000 to 1000 on both axes,
// without gravity, so small fixtures near the origin move only by what a test
// is about.
#pragma once

#include <cstdint>
#include <cstring>

#include <physics/physics.h>

#include "support/fresh_world.h"

inline void openworld() {
    physics::shutdownphysics();
    physics::initphysics();
    physics::setbounds(-1000, -1000, 2000, 2000);
    physics::setactivearea(-1000, -1000, 2000, 2000);
    physics::gravityy = 0.0f;
}

class OpenWorld : public FreshWorld {
protected:
    void SetUp() override { openworld(); }
};

// A float's bit pattern, for comparisons that must hold to the last bit.
inline uint32_t bits(float value) {
    uint32_t pattern;
    std::memcpy(&pattern, &value, sizeof pattern);
    return pattern;
}
