// Float-to-integer truncation for values that may lie beyond int32_t: a
// finite world can hold a particle far out, or one created huge, and a plain
// cast of such a value is undefined behaviour.
#pragma once

#include <cstdint>
#include <limits>

namespace physics::detail {

// Truncates toward zero, as a cast does, within the range of int32_t; holds
// larger values at its ends. NaN gives the lowest value, as the processor's
// own conversion does.
inline int32_t truncatesaturating(double value) {
    constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int32_t highest = std::numeric_limits<int32_t>::max();
    if (value >= highest) return highest;
    if (value > lowest - 1.0) return static_cast<int32_t>(value);
    return lowest;
}

// A sum of two int32_t values, worked out in 64 bits and held at the ends of
// int32_t, where a 32-bit sum would overflow.
inline int32_t addsaturating(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

}  // namespace physics::detail
