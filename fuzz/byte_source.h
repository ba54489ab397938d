// The fuzzer's input read as a stream of choices. An exhausted input reads as
// zeros, so every prefix of an input is itself a whole sequence, and the
// mutations libFuzzer makes near the end of an input stay meaningful. The
// choices are virtual so that the seed writer (seed_source.h) can make them
// instead, writing the bytes that would give them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace fuzz {

class ByteSource {
public:
    ByteSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    virtual ~ByteSource() = default;
    ByteSource(const ByteSource&) = delete;
    ByteSource& operator=(const ByteSource&) = delete;

    // Whether the sequence has ended.
    virtual bool empty() const { return position_ >= size_; }
    // The next operation of the sequence, one of `count`.
    virtual std::size_t operation(std::size_t count) { return pick(count); }
    // One of `count` choices, 0 .. count - 1.
    virtual std::size_t pick(std::size_t count);
    // An integer in [low, high].
    virtual std::int32_t integer(std::int32_t low, std::int32_t high);
    // A finite float: mostly in [low, high], sometimes exactly 0, low or high
    // (coincident points, zero lengths), sometimes any finite float at all.
    virtual float real(float low, float high);

    // Several values read in order (the order of a call's arguments is not).
    template <std::size_t N>
    std::array<std::int32_t, N> integers(std::int32_t low, std::int32_t high) {
        std::array<std::int32_t, N> values{};
        for (std::int32_t& value : values) value = integer(low, high);
        return values;
    }
    template <std::size_t N>
    std::array<float, N> reals(float low, float high) {
        std::array<float, N> values{};
        for (float& value : values) value = real(low, high);
        return values;
    }

private:
    std::uint8_t byte();
    std::uint32_t word();

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

}  // namespace fuzz
