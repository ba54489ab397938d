// The frame rate, the length of a frame and its parts, all averaged over the
// frames that ended in the last second, and the last few hundred frames for
// the graph, on a clock the test sets.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include <samples/frameclock.h>

namespace {

using samples::FrameClock;
using samples::FrameParts;
using std::chrono::milliseconds;

// A frame that took `length` milliseconds, of them `step` stepping.
struct Frame {
    int length;
    double step = 0.0;
};

// A clock fed frames that each took the given number of milliseconds.
FrameClock ran(const std::vector<Frame>& frames) {
    FrameClock clock;
    FrameClock::Clock::time_point at{};
    clock.endframe(at, {.step = 1000.0});  // the first end starts the count, whatever it spent
    for (const Frame& frame : frames) {
        at += milliseconds(frame.length);
        clock.endframe(at, {.step = frame.step});
    }
    return clock;
}

std::vector<Frame> repeated(std::size_t count, Frame frame) {
    return std::vector<Frame>(count, frame);
}

std::vector<Frame> operator+(std::vector<Frame> first, const std::vector<Frame>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The frames per second and the milliseconds a frame are taken over the
// same frames, so that one is always the other's inverse: a slow last frame
// among quick ones moves both alike.
TEST(FrameClock, TheRateAndTheLengthOfAFrameAreAveragedOverTheSameFrames) {
    struct Case {
        const char* what;
        std::vector<Frame> frames;
        double framespersecond;
        std::size_t averaged;
    };
    const Case cases[] = {
        {"no frame has ended twice", {}, 0.0, 0},
        {"steady at 60 Hz", repeated(180, {16}), 1000.0 / 16.0, 63},
        {"a frame a second", repeated(3, {1000}), 1.0, 1},
        {"a step of 970 ms", repeated(4, {970}), 1000.0 / 970.0, 2},
        // Two quick frames ended within the second before the stall.
        {"quick frames, then a stall", repeated(10, {15}) + repeated(1, {970}), 3.0, 3},
        // The slow frames have left the last second.
        {"slow frames, then a second of quick ones", repeated(2, {970}) + repeated(20, {50}), 20.0,
         20},
        // 30 ms frames, the last one 68 ms: 33 frames over 1028 ms.
        {"a slow last frame", repeated(40, {30}) + repeated(1, {68}), 33000.0 / 1028.0, 33},
        {"a thousand frames a second", repeated(3000, {1}), 1000.0, 1000},
    };
    for (const Case& c : cases) {
        const FrameClock clock = ran(c.frames);
        EXPECT_NEAR(clock.framespersecond(), c.framespersecond, 1e-9) << c.what;
        EXPECT_EQ(clock.framesaveraged(), c.averaged) << c.what;
        if (c.framespersecond > 0.0) {
            EXPECT_NEAR(clock.framemilliseconds(), 1000.0 / c.framespersecond, 1e-9) << c.what;
        } else {
            EXPECT_EQ(clock.framemilliseconds(), 0.0) << c.what;
        }
    }
}

// Each part, and what is left of the frame outside them, is the mean over
// the frames the rate counts: the frame that left the last second, and the
// first end, which only starts the count, take no part.
TEST(FrameClock, ThePartsAreAveragedOverTheFramesTheRateCounts) {
    FrameClock clock;
    FrameClock::Clock::time_point at{};
    clock.endframe(at, {.step = 500.0});
    at += milliseconds(900);
    clock.endframe(at, {.step = 800.0});  // leaves the last second below
    const FrameParts parts[] = {
        {.step = 4.0,
         .drawing = 10.0,
         .panel = 2.0,
         .passes = {1.0, 2.0, 0.5, 0.0},
         .scenepasses = 6.0},
        {.step = 8.0,
         .drawing = 14.0,
         .panel = 4.0,
         .passes = {3.0, 4.0, 1.5, 1.0},
         .scenepasses = 8.0},
        {.step = 0.0, .drawing = 12.0, .panel = 3.0, .passes = {}, .scenepasses = 7.0},
    };
    for (const FrameParts& frame : parts) {
        at += milliseconds(400);
        clock.endframe(at, frame);
    }
    ASSERT_EQ(clock.framesaveraged(), 3u);
    const FrameParts average = clock.parts();
    EXPECT_DOUBLE_EQ(average.step, 4.0);
    EXPECT_DOUBLE_EQ(average.drawing, 12.0);
    EXPECT_DOUBLE_EQ(average.panel, 3.0);
    EXPECT_DOUBLE_EQ(average.passes.particles, 4.0 / 3.0);
    EXPECT_DOUBLE_EQ(average.passes.constraints, 2.0);
    EXPECT_DOUBLE_EQ(average.passes.segments, 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(average.passes.sleep, 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(average.scenepasses, 7.0);
    EXPECT_DOUBLE_EQ(clock.framemilliseconds(), 400.0);
    EXPECT_DOUBLE_EQ(clock.rest(), 400.0 - 4.0 - 12.0 - 3.0);
}

TEST(FrameClock, TheRestIsNeverBelowNothing) {
    FrameClock clock;
    const FrameClock::Clock::time_point start{};
    clock.endframe(start, {.step = 9.0, .drawing = 9.0, .panel = 9.0});
    EXPECT_EQ(clock.framemilliseconds(), 0.0);
    EXPECT_EQ(clock.rest(), 0.0);
    clock.endframe(start + milliseconds(20), {.step = 15.0, .drawing = 6.0, .panel = 4.0});
    EXPECT_DOUBLE_EQ(clock.framemilliseconds(), 20.0);
    EXPECT_EQ(clock.rest(), 0.0);
}

// The graph's frames are the last few hundred, oldest first, each with its
// own length, step and drawing, at any rate: at a thousand frames a second
// the average reaches past them, at one frame in two seconds they reach
// past the average.
TEST(FrameClock, TheGraphHoldsTheLastFewHundredFramesOneByOne) {
    struct Case {
        const char* what;
        int length;
        std::size_t count;
    };
    const std::size_t kept = FrameClock::historylength;
    const Case cases[] = {{"fewer than the graph holds", 16, 10},
                          {"as many as it holds", 16, kept},
                          {"a thousand a second", 1, 3 * kept},
                          {"one in two seconds", 2000, 2 * kept}};
    for (const Case& c : cases) {
        std::vector<Frame> frames;
        for (std::size_t i = 0; i < c.count; ++i) {
            // Each frame a length and a step of its own, so order shows.
            frames.push_back({c.length + static_cast<int>(i % 7), static_cast<double>(i)});
        }
        const FrameClock clock = ran(frames);
        const std::vector<samples::FrameRecord> history = clock.history();
        const std::size_t shown = std::min(c.count, kept);
        ASSERT_EQ(history.size(), shown) << c.what;
        for (std::size_t k = 0; k < shown; ++k) {
            const std::size_t i = c.count - shown + k;
            EXPECT_EQ(history[k].length, static_cast<float>(c.length + static_cast<int>(i % 7)))
                << c.what << ", frame " << i;
            EXPECT_EQ(history[k].step, static_cast<float>(i)) << c.what << ", frame " << i;
        }
    }
}

TEST(FrameClock, TheGraphShowsEachFramesDrawing) {
    FrameClock clock;
    FrameClock::Clock::time_point at{};
    clock.endframe(at, {});
    for (const double drawing : {3.0, 7.5, 1.25}) {
        at += milliseconds(16);
        clock.endframe(at, {.drawing = drawing});
    }
    const std::vector<samples::FrameRecord> history = clock.history();
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].drawing, 3.0f);
    EXPECT_EQ(history[1].drawing, 7.5f);
    EXPECT_EQ(history[2].drawing, 1.25f);
}

// A frame's length and its parts are the means over the frames the rate
// counts: the frames that left the last second leave the means too, and the
// first end, the start of the first frame counted, brings no parts.
TEST(FrameClock, TheLengthAndThePartsAreMeansOverTheFramesCounted) {
    FrameClock clock;
    FrameClock::Clock::time_point at{};
    clock.endframe(at, {.step = 100.0, .drawing = 100.0, .panel = 100.0});
    at += milliseconds(10);
    clock.endframe(at, {.step = 2.0, .drawing = 4.0, .panel = 1.0});
    at += milliseconds(30);
    clock.endframe(at, {.step = 6.0, .drawing = 8.0, .panel = 3.0});
    EXPECT_DOUBLE_EQ(clock.framemilliseconds(), 20.0);
    EXPECT_DOUBLE_EQ(clock.framespersecond(), 50.0);
    EXPECT_DOUBLE_EQ(clock.parts().step, 4.0);
    EXPECT_DOUBLE_EQ(clock.parts().drawing, 6.0);
    EXPECT_DOUBLE_EQ(clock.parts().panel, 2.0);
    EXPECT_DOUBLE_EQ(clock.rest(), 8.0);

    // A second of frames of 50 ms, each 10 ms of step: the first two have left.
    for (int i = 0; i < 20; ++i) {
        at += milliseconds(50);
        clock.endframe(at, {.step = 10.0, .drawing = 20.0, .panel = 5.0});
    }
    EXPECT_DOUBLE_EQ(clock.framemilliseconds(), 50.0);
    EXPECT_DOUBLE_EQ(clock.parts().step, 10.0);
    EXPECT_DOUBLE_EQ(clock.parts().drawing, 20.0);
    EXPECT_DOUBLE_EQ(clock.rest(), 15.0);
}

}  // namespace
