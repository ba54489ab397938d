/*
 * Turns a scene's own state into a run of bytes and back. Numbers, flags and text lengths all pass
 * through one 32-bit little-endian word, and nothing stored marks a value's type, so reads must
 * follow the order of the writes exactly. Each read goes through take, which moves read_ forward;
 * malformed input ends in badstate, which throws.
 */
#include "scenes/savedstate.h"

#include <physics/physics.h>
#include <platform/bitcast.h>

namespace scenes {

void badstate(const std::string& problem) {
    throw physics::SnapshotError("application", problem);
}

void StateWriter::put(std::uint32_t value) {
    // Low byte first whatever the machine's byte order: 0x01020304 is stored as 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8)
        bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
}

void StateWriter::put(std::int32_t value) {
    put(static_cast<std::uint32_t>(value));
}

void StateWriter::put(float value) {
    put(platform::bitcast<std::uint32_t>(value));
}

void StateWriter::put(std::string_view text) {
    put(static_cast<std::uint32_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void StateWriter::putflag(bool on) {
    put(static_cast<std::uint32_t>(on ? 1 : 0));
}

std::span<const std::uint8_t> StateReader::take(std::size_t count) {
    // Subtracting cannot wrap, since read_ never passes the size; read_ + count could for a huge
    // count.
    if (bytes_.size() - read_ < count) {
        badstate("ends after " + std::to_string(read_) + " bytes, inside a value");
    }
    const std::span<const std::uint8_t> taken = bytes_.subspan(read_, count);
    read_ += count;
    return taken;
}

std::uint32_t StateReader::u32() {
    std::uint32_t value = 0;
    const std::span<const std::uint8_t> word = take(4);
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(word[i]) << (8 * i);
    return value;
}

std::int32_t StateReader::i32() {
    return static_cast<std::int32_t>(u32());
}

float StateReader::f32() {
    return platform::bitcast<float>(u32());
}

bool StateReader::flag() {
    const std::uint32_t word = u32();
    if (word > 1) badstate("a flag of " + std::to_string(word) + ", neither 0 nor 1");
    return word == 1;
}

std::string StateReader::text(std::size_t longest) {
    const std::uint32_t length = u32();
    // Checked before take, so an overlong length is reported as such, not as data that ends early.
    if (length > longest) {
        badstate("a text of " + std::to_string(length) + " bytes, longer than " +
                 std::to_string(longest));
    }
    const std::span<const std::uint8_t> chars = take(length);
    return std::string(chars.begin(), chars.end());
}

void StateReader::finish() const {
    if (read_ != bytes_.size()) {
        badstate(std::to_string(bytes_.size() - read_) + " bytes left over after the state");
    }
}

}  // namespace scenes
