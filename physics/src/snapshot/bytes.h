// Little-endian words, LEB128 variable-length integers and length-prefixed
// names: the snapshot's primitives, the same on every host. The reader checks
// every read against the bytes that remain and names its section when it
// refuses.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "physics/snapshot.h"
#include "snapshot/decimal.h"
#include "snapshot/format.h"

namespace physics::detail {

// Signed differences as small unsigned numbers: 0, -1, 1, -2... as 0, 1, 2, 3...
inline uint32_t zigzag(uint32_t difference) {
    // The sign bit, negated, becomes a mask of all ones that flips the doubled value. For -3,
    // 0xFFFFFFFD doubles to 0xFFFFFFFA and flips to 5.
    return (difference << 1) ^ (0u - (difference >> 31));
}
inline uint32_t unzigzag(uint32_t coded) {
    // The low bit carries the sign: 5 halves to 2, and flipping every bit gives 0xFFFFFFFD, which
    // is -3 again.
    return (coded >> 1) ^ (0u - (coded & 1u));
}

// Appends to a vector that the caller owns and that must outlive the writer, since only a
// reference is kept.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}

    void byte(uint8_t value) { out_.push_back(value); }
    void word(uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) out_.push_back(uint8_t(value >> shift));
    }
    void varint(uint32_t value) {
        // Seven bits to a byte, lowest first, with the high bit set while more follow: 300 becomes
        // 0xAC, 0x02. Zero still takes one byte.
        while (value >= 0x80) {
            out_.push_back(uint8_t(value | 0x80));
            value >>= 7;
        }
        out_.push_back(uint8_t(value));
    }
    void bytes(std::span<const uint8_t> data) { out_.insert(out_.end(), data.begin(), data.end()); }
    void name(std::string_view text) {
        varint(static_cast<uint32_t>(text.size()));
        out_.insert(out_.end(), text.begin(), text.end());
    }
    size_t size() const { return out_.size(); }
    // Overwrites the word at `position`, written earlier.
    void patchword(size_t position, uint32_t value) {
        // All four bytes must be in the vector already, because this replaces them and never grows
        // it.
        for (int shift = 0; shift < 32; shift += 8) out_[position++] = uint8_t(value >> shift);
    }

private:
    std::vector<uint8_t>& out_;
};

// Reads forward through bytes it does not own. position_ moves only after need() has agreed, so it
// never passes the end and remaining() cannot wrap below zero.
class ByteReader {
public:
    ByteReader(std::span<const uint8_t> bytes, const char* section)
        : bytes_(bytes), section_(section) {}

    [[noreturn]] void fail(const std::string& problem) const {
        throw SnapshotError(section_, problem);
    }
    const char* section() const { return section_; }
    size_t remaining() const { return bytes_.size() - position_; }
    bool atend() const { return position_ == bytes_.size(); }

    uint8_t byte() {
        need(1);
        return bytes_[position_++];
    }
    uint32_t word() {
        need(4);
        const uint8_t* p = bytes_.data() + position_;
        position_ += 4;
        return p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
    }
    uint32_t varint() {
        uint32_t value = 0;
        for (int shift = 0;; shift += 7) {
            const uint8_t next = byte();
            // The fifth byte has room for bits 28 to 31 only. A value above 0x0f would either lose
            // bits or ask for a sixth byte, so this test also ends the loop.
            if (shift == 28 && next > 0x0f) fail("a number does not fit in 32 bits");
            value |= uint32_t(next & 0x7f) << shift;
            if ((next & 0x80) == 0) return value;
        }
    }
    std::span<const uint8_t> bytes(size_t count) {
        need(count);
        // A view into the input, not a copy: it is good only while the input is.
        const std::span<const uint8_t> taken = bytes_.subspan(position_, count);
        position_ += count;
        return taken;
    }
    std::string name(const char* what) {
        const uint32_t length = varint();
        // Tested before the bytes are taken, so a damaged length cannot ask for a huge string.
        if (length > longestname) {
            fail(std::string(what) + " of " + decimal(length) + " bytes, more than " +
                 decimal(longestname));
        }
        const std::span<const uint8_t> text = bytes(length);
        return std::string(text.begin(), text.end());
    }
    // A count of `what`, each at least `smallest` bytes long, checked against
    // `limit` and against the bytes that remain before anything is allocated.
    uint32_t count(const char* what, uint32_t limit, size_t smallest) {
        const uint32_t value = varint();
        if (value > limit) {
            fail(decimal(value) + " " + what + ", more than the " + decimal(limit) +
                 " a snapshot may hold");
        }
        if (value * smallest > remaining()) {
            fail(decimal(value) + " " + what + " cannot fit in the " + decimal(remaining()) +
                 " bytes that remain");
        }
        return value;
    }

private:
    void need(size_t count) const {
        // Comparing with what remains, rather than adding count to position_, keeps a very large
        // count from wrapping round.
        if (count > remaining()) {
            fail("ends " + decimal(count - remaining()) + " bytes early, at byte " +
                 decimal(bytes_.size()) + " of the section");
        }
    }

    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
    const char* section_;
};

}  // namespace physics::detail
