// How many threads the parallel solver runs on: what `threads` asks for,
// bounded by the machine.
#pragma once

#include <cstdint>

namespace physics::detail {

// The machine's hardware threads, at least 1 and at most maxthreads. Counting
// them reads a file of the system's: a caller that asks often keeps it.
int32_t hardwarethreads();

// The threads `threads` asks for on a machine of `hardware` threads: all of
// them for 0 or less, and never more, since the result is the same on any
// count and a thread more than the cores could only wait for one.
int32_t threadcount(int32_t hardware);

}  // namespace physics::detail
