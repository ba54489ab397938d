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
    ends_.push_back({at, parts});
    // Two ends are a frame's length, however long it took.
    while (ends_.size() > 2 && at - ends_[1].at >= window) ends_.pop_front();
}

double FrameClock::framespersecond() const {
    const double length = framemilliseconds();
    return length > 0.0 ? 1000.0 / length : 0.0;
}

double FrameClock::framemilliseconds() const {
    if (ends_.size() < 2) return 0.0;
    return milliseconds(ends_.back().at - ends_.front().at) / static_cast<double>(ends_.size() - 1);
}

FrameParts FrameClock::parts() const {
    FrameParts mean;
    if (ends_.size() < 2) return mean;
    for (auto frame = ends_.begin() + 1; frame != ends_.end(); ++frame) {
        mean.step += frame->parts.step;
        mean.drawing += frame->parts.drawing;
        mean.panel += frame->parts.panel;
    }
    const auto counted = static_cast<double>(ends_.size() - 1);
    return {mean.step / counted, mean.drawing / counted, mean.panel / counted};
}

double FrameClock::rest() const {
    const FrameParts mean = parts();
    return std::max(0.0, framemilliseconds() - mean.step - mean.drawing - mean.panel);
}

double lap(FrameClock::Clock::time_point& mark) {
    const FrameClock::Clock::time_point now = FrameClock::Clock::now();
    const double spent = milliseconds(now - mark);
    mark = now;
    return spent;
}

}  // namespace samples
