/// \file
/// Frame pacing: a schedule of frame times in whole milliseconds. At 60 frames
/// per second frames are 16 or 17 ms apart (17 in 40 of every 60), so that 60
/// frames take exactly 1000 ms.
#pragma once

#include <cstdint>

#include "platform/api.h"
#include "platform/clock.h"

namespace platform {

/// Waits from frame to frame on a clock, at a fixed rate.
class PLATFORM_API FramePacer {
public:
    /// The schedule starts at the clock's present time. A rate of 0 or less never waits.
    FramePacer(Clock& clock, int rate);

    /// Moves the next frame time on by one frame and waits until it. When that
    /// time has already passed, the schedule restarts from the present moment
    /// without waiting: a late frame is not made up later.
    void pace();

private:
    Clock& clock_;
    int rate_;
    std::int64_t start_;       // ms
    std::int64_t frames_ = 0;  // frames paced since start_
};

}  // namespace platform
