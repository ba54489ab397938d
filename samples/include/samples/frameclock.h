// How fast the program draws frames and where a frame's time goes (stepping
// the world, drawing it with the present, the panel, and the rest: events,
// waiting for the display), every figure averaged over the same frames: those
// that ended in the last second. Beside them, the last few hundred frames one
// by one, for a graph.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <vector>

#include <physics/step.h>

namespace samples {

// What a frame spent on each part, in milliseconds.
struct FrameParts {
    double step = 0.0;              // the world's steps, when any were taken
    double drawing = 0.0;           // the scene's drawing, the grip, the help and the present
    double panel = 0.0;             // building the panel and drawing it
    physics::StepProfile passes{};  // the engine's passes, within the steps
    double scenepasses = 0.0;       // the scene's own drawing passes, within the drawing
};

// One frame of the graph: its whole length and two of its parts (ms).
struct FrameRecord {
    float length = 0.0f;
    float step = 0.0f;
    float drawing = 0.0f;
};

class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    // How many frames the graph shows.
    static constexpr std::size_t historylength = 300;

    // A frame ended at `at`, having spent `parts`.
    void endframe(Clock::time_point at, const FrameParts& parts);

    // Over the frames that ended in the last second, from the end of the
    // frame before the first of them; over the last frame alone when that
    // took longer than a second. 0 before two frames have ended.
    // framespersecond() * framemilliseconds() is 1000.
    double framespersecond() const;
    double framemilliseconds() const;
    // The parts of those frames, each averaged over them.
    FrameParts parts() const;
    // What those frames spent outside their parts, on average: events and waiting.
    double rest() const;
    // How many frames the figures above average over.
    std::size_t framesaveraged() const;

    // The last historylength frames at most, oldest first.
    std::vector<FrameRecord> history() const;

private:
    struct Ended {
        Clock::time_point at;
        FrameParts parts;
    };
    // Enough frames for both the last second and the graph, oldest first.
    std::deque<Ended> ends_;
    // The position in ends_ of the end the averaged frames are counted from,
    // moved on as frames end: ends only grow older.
    std::size_t firstaveraged_ = 0;
};

// The milliseconds since `mark`, which moves on to now: one part of a frame
// after another.
double lap(FrameClock::Clock::time_point& mark);

}  // namespace samples
