#include "platform/pacing.h"

namespace platform {

FramePacer::FramePacer(Clock& clock, int rate)
    : clock_(clock), rate_(rate), start_(clock.nowms()) {}

void FramePacer::pace() {
    if (rate_ <= 0) return;
    ++frames_;
    // Whole milliseconds from the start, so rounding never accumulates.
    const std::int64_t next = start_ + frames_ * 1000 / rate_;
    const std::int64_t now = clock_.nowms();
    if (next > now) {
        clock_.sleepuntil(next);
    } else {
        start_ = now;
        frames_ = 0;
    }
}

}  // namespace platform
