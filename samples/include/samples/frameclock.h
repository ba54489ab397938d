// How fast the program draws frames, counted from their real end times over
// the last second, and where those frames' time went on average: stepping
// the world, drawing it with the present, the panel, and the rest (events,
// waiting for the display). Every figure is over the same frames.
#pragma once

#include <chrono>
#include <deque>

namespace samples {

// What a frame spent on each part, in milliseconds.
struct FrameParts {
    double step = 0.0;     // the world's step, when one was taken
    double drawing = 0.0;  // the scene's drawing, the grip, the help and the present
    double panel = 0.0;    // building the panel and drawing it
};

class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    // A frame ended at `at`, having spent `parts`.
    void endframe(Clock::time_point at, const FrameParts& parts);

    // Frames over the last second, each counted when it ended; over the
    // last frame alone when that took longer than a second. 0 before two
    // frames have ended.
    double framespersecond() const;
    // A frame's mean length over the frames counted, from the end of the
    // one before to its own (ms).
    double framemilliseconds() const;
    // The mean of each part over the frames counted.
    FrameParts parts() const;
    // What those frames spent outside their parts, on average: events and waiting.
    double rest() const;

private:
    struct Ended {
        Clock::time_point at;
        FrameParts parts;
    };
    // The first is the start of the frames counted; its own parts are not counted.
    std::deque<Ended> ends_;
};

// The milliseconds since `mark`, which moves on to now: one part of a frame
// after another.
double lap(FrameClock::Clock::time_point& mark);

}  // namespace samples
