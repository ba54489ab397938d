/// \file
/// 64-bit FNV-1a, the hash that the engine, its tools and its tests write
/// values down with: the same bytes give the same value on every run, machine
/// and build, which std::hash does not promise. Header-only, so it adds
/// nothing to what a shared build of the drawing layer exports.
#pragma once

#include <cstdint>
#include <string_view>
#include "platform/bitcast.h"

namespace platform {

/// Bytes in, one 64-bit value out; wider values go in low byte first.
class Fnv1a {
public:
    /// One byte.
    constexpr void addbyte(std::uint8_t byte) { value_ = (value_ ^ byte) * prime; }
    /// The text's bytes in order, without a terminator.
    constexpr void addtext(std::string_view text) {
        for (char c : text) addbyte(static_cast<std::uint8_t>(c));
    }
    /// Low byte first, whatever the machine's byte order.
    constexpr void addword(std::uint32_t word) {
        for (int shift = 0; shift < 32; shift += 8) {
            addbyte(static_cast<std::uint8_t>(word >> shift));
        }
    }
    /// The float's bit pattern, as a word.
    constexpr void addfloat(float real) { addword(bitcast<std::uint32_t>(real)); }
    /// The hash of every byte added so far.
    constexpr std::uint64_t value() const { return value_; }

private:
    static constexpr std::uint64_t offsetbasis = 0xcbf29ce484222325u;
    static constexpr std::uint64_t prime = 0x100000001b3u;
    std::uint64_t value_ = offsetbasis;
};

}  // namespace platform
