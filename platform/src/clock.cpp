/*
 * Provides one shared clock that counts milliseconds on std::chrono::steady_clock, so setting the
 * system's date does not disturb it.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {

class SteadyClock final : public Clock {
public:
    std::int64_t nowms() override {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    }
    // `ms` is a moment on the count nowms reads, not a length of time; one already past returns at
    // once.
    void sleepuntil(std::int64_t ms) override {
        std::this_thread::sleep_until(
            std::chrono::steady_clock::time_point(std::chrono::milliseconds(ms)));
    }
};

}  // namespace

Clock& systemclock() {
    static SteadyClock clock;
    return clock;
}

}  // namespace platform
