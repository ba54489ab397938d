// Where each particle stood when the step began, by registry position. The
// segment pass's sweep (sweepsegments in settings.h) judges a crossing along
// the whole way from there, whatever pushed or clamped the particle since.
#pragma once

#include <cstdint>
#include <vector>

#include "physics/geometry.h"

namespace physics {
class Verlet;
}

namespace physics::detail {

class SleepState;

class StepStarts {
public:
    // Room for every registered particle.
    void resize();
    // The positions of the particles [begin, end) that do not sleep, now;
    // after resize(). `sleep` is null when none sleeps.
    void record(int32_t begin, int32_t end, const SleepState* sleep);
    // Where v stood when the starts were recorded; where it is now when it
    // was not registered then or its place then was not a number.
    Point of(const Verlet& v) const;

private:
    std::vector<Point> points_;
};

}  // namespace physics::detail
