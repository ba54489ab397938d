// The 64-bit Mersenne Twister (the numbers of std::mt19937_64), with its
// state written as text the same way on every standard library: the 312
// words of its table as they stand, then the position in it, which is the
// form GCC's library streams. Other libraries write the table rotated and
// without the position, so a state saved by one could not be read by another.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class MersenneTwister64 {
public:
    explicit MersenneTwister64(std::uint64_t seed) { reseed(seed); }

    // The sequence std::mt19937_64 has from the seed.
    void reseed(std::uint64_t seed);
    // The next number of the sequence.
    std::uint64_t operator()();

    // The state: 313 decimal numbers, each of the table's followed by a space.
    std::string text() const;
    // The generator text() described; nothing for anything else.
    static std::optional<MersenneTwister64> fromtext(std::string_view text);

private:
    static constexpr std::size_t size = 312;
    MersenneTwister64() = default;
    // Every word of the table made anew, in place.
    void twist();

    std::array<std::uint64_t, size> table_{};
    std::size_t position_ = size;  // the next word to temper; size when all are used
};

}  // namespace platform
