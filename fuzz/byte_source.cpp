/*
 * Turns raw input bytes into bounded choices. pick, integer and real all draw through byte(),
 * which moves one shared position forward, so the order of calls decides which bytes a choice
 * gets.
 */
#include "byte_source.h"

#include <bit>
#include <cmath>

namespace fuzz {

std::uint8_t ByteSource::byte() {
    return empty() ? 0 : data_[position_++];
}

std::uint32_t ByteSource::word() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = (value << 8) | byte();
    return value;
}

std::size_t ByteSource::pick(std::size_t count) {
    if (count == 0) return 0;
    const std::size_t value =
        count <= 256 ? byte() : static_cast<std::size_t>(byte()) * 256 + byte();
    return value % count;
}

std::int32_t ByteSource::integer(std::int32_t low, std::int32_t high) {
    // Widened to 64 bits because the full int32_t range spans 4294967296 values, one more than 32
    // bits can hold. Callers must keep low <= high: with high one below low the span is 0 and the
    // remainder would divide by zero.
    const std::int64_t span = static_cast<std::int64_t>(high) - low + 1;
    return static_cast<std::int32_t>(low + static_cast<std::int64_t>(word() % span));
}

float ByteSource::real(float low, float high) {
    switch (byte() % 16) {
        case 0:
            return 0.0f;
        case 1:
            return low;
        case 2:
            return high;
        case 3: {
            const float any = std::bit_cast<float>(word());
            return std::isfinite(any) ? any : low;
        }
        default: {
            // Two bytes place the value on a grid of the range, so equal
            // bytes give exactly equal values.
            const double step = (static_cast<double>(byte()) * 256 + byte()) / 65535.0;
            return static_cast<float>(low + (static_cast<double>(high) - low) * step);
        }
    }
}

}  // namespace fuzz
