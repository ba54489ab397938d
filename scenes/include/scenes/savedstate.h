// The state a program keeps beside the world, as the bytes of a snapshot's
// application section: little-endian numbers, texts and references to the
// snapshot's records, read back in the order they were written.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace scenes {

class StateWriter {
public:
    void put(std::uint32_t value);
    void put(std::int32_t value);
    void put(float value);
    // Its length, then its bytes.
    void put(std::string_view text);
    // A word, 1 or 0.
    void putflag(bool on);
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

// Every read checks that the bytes hold what is asked for; a state that does
// not throws physics::SnapshotError for the application's section.
class StateReader {
public:
    explicit StateReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint32_t u32();
    std::int32_t i32();
    float f32();
    // What putflag wrote; any word but 1 or 0 is refused.
    bool flag();
    // A text of at most `longest` bytes.
    std::string text(std::size_t longest);
    // Throws unless every byte has been read.
    void finish() const;

private:
    std::span<const std::uint8_t> take(std::size_t count);

    std::span<const std::uint8_t> bytes_;
    std::size_t read_ = 0;
};

// The application section's error.
[[noreturn]] void badstate(const std::string& problem);

}  // namespace scenes
