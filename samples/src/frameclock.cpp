#include "samples/frameclock.h"

#include <algorithm>

namespace samples {

namespace {

constexpr FrameClock::Clock::duration window = std::chrono::seconds(1);

double milliseconds(FrameClock::Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

}  // namespace

void FrameClock::endframe(Clock::time_point at, const FrameParts& parts) {
    ends_.push_back(at);
    parts_ = parts;
    // Two ends are a frame's length, however long it took.
    while (ends_.size() > 2 && at - ends_[1] >= window) ends_.pop_front();
}

double FrameClock::framespersecond() const {
    if (ends_.size() < 2) return 0.0;
    const double span = milliseconds(ends_.back() - ends_.front());
    return span > 0.0 ? 1000.0 * static_cast<double>(ends_.size() - 1) / span : 0.0;
}

double FrameClock::framemilliseconds() const {
    if (ends_.size() < 2) return 0.0;
    return milliseconds(ends_.back() - ends_[ends_.size() - 2]);
}

double FrameClock::rest() const {
    return std::max(0.0, framemilliseconds() - parts_.step - parts_.drawing - parts_.panel);
}

double lap(FrameClock::Clock::time_point& mark) {
    const FrameClock::Clock::time_point now = FrameClock::Clock::now();
    const double spent = milliseconds(now - mark);
    mark = now;
    return spent;
}

}  // namespace samples
