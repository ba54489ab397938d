/*
 * Draws its 64-bit numbers from a table of 312 words: operator() hands out one tempered word at a
 * time, and once position_ reaches size, twist() renews the whole table and the position goes back
 * to 0. reseed() leaves the position at size, so the first number after it triggers a twist.
 * text() and fromtext() carry both the table and the position, so a generator read back goes on
 * with the very next number.
 */
#include "mersennetwister.h"

#include <charconv>

namespace platform {

namespace {

constexpr std::size_t shift = 156;  // the twist's middle word
constexpr std::uint64_t matrix = 0xb5026f5aa96619e9u;
constexpr std::uint64_t uppermask = 0xffffffff80000000u;  // the upper 33 bits
constexpr std::uint64_t lowermask = 0x7fffffffu;
constexpr std::uint64_t seedfactor = 6364136223846793005u;

// Past the white space at `at`, as a stream skips it between numbers.
const char* skipspace(const char* at, const char* end) {
    while (at != end && std::string_view(" \t\n\v\f\r").find(*at) != std::string_view::npos) ++at;
    return at;
}

}  // namespace

void MersenneTwister64::reseed(std::uint64_t seed) {
    table_[0] = seed;
    for (std::size_t i = 1; i < size; ++i) {
        // The products wrap modulo 2^64. Adding i keeps a seed of 0 from filling the table with
        // zeros: table_[1] is then 1.
        table_[i] = seedfactor * (table_[i - 1] ^ (table_[i - 1] >> 62)) + i;
    }
    position_ = size;
}

void MersenneTwister64::twist() {
    // The order matters: from k = 156 on, (k + shift) % size comes round to words already renewed,
    // and the last word takes its low bits from the new table_[0].
    for (std::size_t k = 0; k < size; ++k) {
        const std::uint64_t y = (table_[k] & uppermask) | (table_[(k + 1) % size] & lowermask);
        table_[k] = table_[(k + shift) % size] ^ (y >> 1) ^ ((y & 1) ? matrix : 0);
    }
    position_ = 0;
}

std::uint64_t MersenneTwister64::operator()() {
    if (position_ >= size) twist();
    std::uint64_t z = table_[position_++];
    z ^= (z >> 29) & 0x5555555555555555u;
    z ^= (z << 17) & 0x71d67fffeda60000u;
    z ^= (z << 37) & 0xfff7eee000000000u;
    z ^= z >> 43;
    return z;
}

std::string MersenneTwister64::text() const {
    std::string text;
    for (std::uint64_t word : table_) text += std::to_string(word) + ' ';
    return text + std::to_string(position_);
}

std::optional<MersenneTwister64> MersenneTwister64::fromtext(std::string_view text) {
    MersenneTwister64 read;
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    const auto readword = [&](std::uint64_t& word) {
        // from_chars skips no white space itself, and it reports a word too large for 64 bits as
        // an error.
        const auto [next, error] = std::from_chars(skipspace(at, end), end, word);
        at = next;
        return error == std::errc();
    };
    for (std::uint64_t& word : read.table_) {
        if (!readword(word)) return std::nullopt;
    }
    std::uint64_t position = 0;
    // A position equal to size is valid: it is the state right after reseed() or after the table's
    // last word.
    if (!readword(position) || position > size) return std::nullopt;
    read.position_ = static_cast<std::size_t>(position);
    // Nothing may follow but white space.
    if (skipspace(at, end) != end) return std::nullopt;
    return read;
}

}  // namespace platform
