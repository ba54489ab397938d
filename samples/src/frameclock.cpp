/*
 * Keeps the ends of recent frames with the time each part took, and averages them over about the
 * last second. firstaveraged_ is the index of the end where the averaged span begins, so the
 * frames averaged are one fewer than the ends from there on. endframe() alone moves that index;
 * the averages and the history are worked out from the stored ends when asked for.
 */
#include "samples/frameclock.h"

#include <algorithm>

namespace samples {

namespace {

constexpr FrameClock::Clock::duration window = std::chrono::seconds(1);

double milliseconds(FrameClock::Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

// Adds `weight` times each of a frame's parts to the sum.
void accumulate(FrameParts& sum, const FrameParts& part, double weight) {
    sum.step += weight * part.step;
    sum.drawing += weight * part.drawing;
    sum.panel += weight * part.panel;
    sum.passes.particles += weight * part.passes.particles;
    sum.passes.constraints += weight * part.passes.constraints;
    sum.passes.segments += weight * part.passes.segments;
    sum.passes.sleep += weight * part.passes.sleep;
    sum.scenepasses += weight * part.scenepasses;
}

}  // namespace

void FrameClock::endframe(Clock::time_point at, const FrameParts& parts) {
    ends_.push_back({at, parts});
    // The last end a second or more before this one; two ends are a frame's
    // length, however long it took.
    while (firstaveraged_ + 2 < ends_.size() && at - ends_[firstaveraged_ + 1].at >= window) {
        // With ends at 0, 400, 800, 1200 and 1600 ms, the last moves the start from 0 to 400,
        // since 800 is less than a second back; three frames of 400 ms are averaged.
        ++firstaveraged_;
    }
    // One end more than historylength is needed to bound that many frames. Only ends before the
    // averaged span are dropped, and the index falls with each so that it still names the same
    // end.
    while (firstaveraged_ > 0 && ends_.size() > historylength + 1) {
        ends_.pop_front();
        --firstaveraged_;
    }
}

std::size_t FrameClock::framesaveraged() const {
    return ends_.size() < 2 ? 0 : ends_.size() - 1 - firstaveraged_;
}

double FrameClock::framemilliseconds() const {
    const std::size_t frames = framesaveraged();
    if (frames == 0) return 0.0;
    return milliseconds(ends_.back().at - ends_[firstaveraged_].at) / static_cast<double>(frames);
}

double FrameClock::framespersecond() const {
    const double length = framemilliseconds();
    return length > 0.0 ? 1000.0 / length : 0.0;
}

FrameParts FrameClock::parts() const {
    FrameParts average;
    const std::size_t frames = framesaveraged();
    if (frames == 0) return average;
    // Starts one past the span's first end, whose parts belong to the frame before the span.
    for (std::size_t i = ends_.size() - frames; i < ends_.size(); ++i) {
        accumulate(average, ends_[i].parts, 1.0 / static_cast<double>(frames));
    }
    return average;
}

double FrameClock::rest() const {
    const FrameParts average = parts();
    // The passes and scenepasses are left out because showframe() times them within the step and
    // the drawing, and they would count twice.
    return std::max(0.0, framemilliseconds() - average.step - average.drawing - average.panel);
}

std::vector<FrameRecord> FrameClock::history() const {
    std::vector<FrameRecord> frames;
    // Starts at 1 or later, because each length needs the end before it; with no end or just one,
    // the history is empty.
    const std::size_t first = ends_.size() > historylength ? ends_.size() - historylength : 1;
    for (std::size_t i = first; i < ends_.size(); ++i) {
        frames.push_back({static_cast<float>(milliseconds(ends_[i].at - ends_[i - 1].at)),
                          static_cast<float>(ends_[i].parts.step),
                          static_cast<float>(ends_[i].parts.drawing)});
    }
    return frames;
}

double lap(FrameClock::Clock::time_point& mark) {
    const FrameClock::Clock::time_point now = FrameClock::Clock::now();
    const double spent = milliseconds(now - mark);
    mark = now;
    return spent;
}

}  // namespace samples
