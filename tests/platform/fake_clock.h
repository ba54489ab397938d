// A clock that moves only when the code under test sleeps or the test moves
// it, and remembers every sleep.
#pragma once

#include <platform/clock.h>

#include <cstdint>
#include <vector>

class FakeClock final : public platform::Clock {
public:
    std::int64_t nowms() override { return now; }
    void sleepuntil(std::int64_t ms) override {
        sleeps.push_back(ms);
        if (ms > now) now = ms;
    }

    std::int64_t now = 5000;
    std::vector<std::int64_t> sleeps;
};
