/*
 * Paces frames against a fake clock that starts at 5000 ms and records the times slept until, so
 * no test really waits. The pacer spreads the fractions of a 60 Hz frame over whole milliseconds,
 * waits just until the next frame time, and restarts its schedule when a frame comes late.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <platform/pacing.h>

#include "fake_clock.h"

using platform::FramePacer;

TEST(FramePacing, SixtyFramesTakeExactlyOneSecondInSteps16And17) {
    FakeClock clock;
    FramePacer pacer(clock, 60);
    std::vector<std::int64_t> steps;
    std::int64_t before = clock.now;
    for (int frame = 0; frame < 120; ++frame) {
        pacer.pace();
        steps.push_back(clock.now - before);
        before = clock.now;
    }
    // 120 frames at 60 a second last 2000 ms: 40 steps of 16 and 80 of 17, or 640 + 1360.
    EXPECT_EQ(clock.now, 5000 + 2000);
    int seventeens = 0;
    for (std::int64_t step : steps) {
        EXPECT_TRUE(step == 16 || step == 17) << step;
        seventeens += step == 17;
    }
    EXPECT_EQ(seventeens, 80) << "17 ms in 40 of every 60 frames";
    // Frame times are rounded down: 16.67, 33.33 and 50 become 16, 33 and 50, which are steps of
    // 16, 17 and 17.
    EXPECT_EQ((std::vector<std::int64_t>(steps.begin(), steps.begin() + 3)),
              (std::vector<std::int64_t>{16, 17, 17}));
}

TEST(FramePacing, WaitsOnlyForWhatRemainsOfTheFrame) {
    FakeClock clock;
    FramePacer pacer(clock, 60);
    clock.now += 10;  // the frame's work took 10 ms
    pacer.pace();
    EXPECT_EQ(clock.sleeps, (std::vector<std::int64_t>{5016}));
    clock.now += 17;  // exactly on the next frame time: nothing left to wait
    pacer.pace();
    EXPECT_EQ(clock.sleeps.size(), 1u);
}

TEST(FramePacing, ALateFrameMovesTheScheduleToNowWithoutCatchingUp) {
    FakeClock clock;
    FramePacer pacer(clock, 60);
    pacer.pace();      // frame time 5016
    clock.now = 5100;  // far past the next frame time 5033
    pacer.pace();
    EXPECT_EQ(clock.now, 5100) << "a late frame does not wait";
    EXPECT_EQ(clock.sleeps, (std::vector<std::int64_t>{5016}));
    // Had the old schedule been kept, these two frames would be due at 5050 and 5066 and would not
    // wait.
    pacer.pace();
    pacer.pace();
    EXPECT_EQ(clock.sleeps, (std::vector<std::int64_t>{5016, 5116, 5133}))
        << "the schedule restarts from the late frame, frames again 16 and 17 ms apart";
}

TEST(FramePacing, ARateOfZeroNeverWaits) {
    FakeClock clock;
    FramePacer pacer(clock, 0);
    pacer.pace();
    pacer.pace();
    EXPECT_TRUE(clock.sleeps.empty());
    EXPECT_EQ(clock.now, 5000);
}
