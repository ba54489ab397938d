// The frame rate counted from the frames' real end times over the last
// second, and the time of those same frames split into its parts, on a clock
// the test sets.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include <samples/frameclock.h>

namespace {

using samples::FrameClock;
using std::chrono::milliseconds;

// A clock fed frames that each took the given number of milliseconds.
FrameClock ran(const std::vector<int>& lengths) {
    FrameClock clock;
    FrameClock::Clock::time_point at{};
    clock.endframe(at, {});
    for (int length : lengths) {
        at += milliseconds(length);
        clock.endframe(at, {});
    }
    return clock;
}

TEST(FrameClock, CountsTheFramesThatEndedInTheLastSecond) {
    struct Case {
        const char* what;
        std::vector<int> lengths;
        double framespersecond;
    };
    const std::vector<int> sixtyhertz(180, 1000 / 60);
    std::vector<int> quickthenstalled(10, 15);
    quickthenstalled.push_back(970);
    std::vector<int> slowthenquick{970, 970};
    slowthenquick.insert(slowthenquick.end(), 20, 50);
    const Case cases[] = {
        {"no frame has ended twice", {}, 0.0},
        {"steady at 60 Hz", sixtyhertz, 1000.0 / 16.0},
        {"a frame a second", {1000, 1000, 1000}, 1.0},
        {"a step of 970 ms", {970, 970, 970, 970}, 1000.0 / 970.0},
        // Two quick frames ended within the second before the stall.
        {"quick frames, then a stall", quickthenstalled, 3.0},
        // The slow frames have left the last second.
        {"slow frames, then a second of quick ones", slowthenquick, 20.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ran(c.lengths).framespersecond(), c.framespersecond, 1e-9) << c.what;
    }
}

TEST(FrameClock, TheRestIsWhatTheFrameSpentOutsideItsParts) {
    FrameClock clock;
    const FrameClock::Clock::time_point start{};
    clock.endframe(start, {.step = 9.0, .drawing = 9.0, .panel = 9.0});
    EXPECT_EQ(clock.framemilliseconds(), 0.0);
    EXPECT_EQ(clock.rest(), 0.0);
    EXPECT_EQ(clock.parts().drawing, 0.0);
    clock.endframe(start + milliseconds(20), {.step = 5.0, .drawing = 6.0, .panel = 4.0});
    EXPECT_DOUBLE_EQ(clock.framemilliseconds(), 20.0);
    EXPECT_DOUBLE_EQ(clock.rest(), 5.0);
    EXPECT_EQ(clock.parts().drawing, 6.0);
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
