/*
 * Plays a list of calls as if it were fuzzer input. Each read takes the current call's next value,
 * refuses it if it does not fit, and appends the bytes that stand for it. Moving to the next
 * operation first checks that the previous call was used up, and bytes() does the same for the
 * last one. The encoding has to mirror ByteSource's decoding, so the two must change together.
 */
#include "seed_source.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <utility>

#include "sequence.h"

namespace fuzz {

SeedSource::SeedSource(std::vector<SeedCall> calls)
    : ByteSource(nullptr, 0), calls_(std::move(calls)) {}

bool SeedSource::empty() const {
    return call_ == calls_.size();
}

// Call this only while empty() is false, since it indexes the next call unchecked. The leftover
// check comes first because it looks at the call that call_ still counts as current.
std::size_t SeedSource::operation(std::size_t count) {
    leftover();
    ++call_;
    value_ = 0;
    const auto table = operations();
    // An operation listed twice gets its first number, so step is always written as 17, never 18.
    const auto found = std::find(table.begin(), table.end(), calls_[call_ - 1].operation);
    if (found == table.end()) throw SeedError(where() + ": an operation not in the table");
    const auto number = static_cast<std::size_t>(found - table.begin());
    appendchoice(number, count);
    return number;
}

std::size_t SeedSource::pick(std::size_t count) {
    if (count == 0) return 0;  // read without a byte
    // Two bytes are the most a pick writes, hence the cap at 65536 choices.
    const auto choice = static_cast<std::size_t>(
        nextinteger(0, static_cast<std::int64_t>(std::min<std::size_t>(count, 65536)) - 1));
    appendchoice(choice, count);
    return choice;
}

std::int32_t SeedSource::integer(std::int32_t low, std::int32_t high) {
    const auto value = static_cast<std::int32_t>(nextinteger(low, high));
    // The offset from low is written, computed in 64 bits so that it cannot overflow: 3 in [-2, 5]
    // gives the bytes 0, 0, 0, 5.
    appendword(static_cast<std::uint32_t>(static_cast<std::int64_t>(value) - low));
    return value;
}

float SeedSource::real(float low, float high) {
    const auto value = static_cast<float>(next());
    if (!std::isfinite(value)) throw SeedError(where() + ": a real that is not finite");
    // The source's first three cases give 0, low and high exactly; the
    // fourth any finite float from its bits.
    const auto bits = std::bit_cast<std::uint32_t>(value);
    // Comparing bits keeps -0.0 apart from 0.0, so its sign survives through the fourth case. For
    // real(0, 100), 100 becomes the single byte 2, and 0.1 becomes 3 and four more bytes.
    if (bits == std::bit_cast<std::uint32_t>(0.0f)) {
        bytes_.push_back(0);
    } else if (bits == std::bit_cast<std::uint32_t>(low)) {
        bytes_.push_back(1);
    } else if (bits == std::bit_cast<std::uint32_t>(high)) {
        bytes_.push_back(2);
    } else {
        bytes_.push_back(3);
        appendword(bits);
    }
    return value;
}

const std::vector<std::uint8_t>& SeedSource::bytes() const {
    if (!empty()) throw SeedError("the sequence ended before its last call");
    leftover();
    return bytes_;
}

std::int64_t SeedSource::nextinteger(std::int64_t low, std::int64_t high) {
    const double value = next();
    // NaN fails the first comparison, as it equals nothing; an infinity passes that one and fails
    // a bound.
    if (value != std::floor(value) || value < static_cast<double>(low) ||
        value > static_cast<double>(high)) {
        char text[64];
        std::snprintf(text, sizeof text, "%g", value);
        throw SeedError(where() + ": its value " + std::to_string(value_) + " is " + text +
                        ", not an integer in [" + std::to_string(low) + ", " +
                        std::to_string(high) + "]");
    }
    return static_cast<std::int64_t>(value);
}

double SeedSource::next() {
    if (call_ == 0) throw SeedError("a value read before the first operation");
    const SeedCall& call = calls_[call_ - 1];
    if (value_ == call.values.size()) {
        throw SeedError(where() + ": reads more than its " + std::to_string(value_) + " values");
    }
    return call.values[value_++];
}

std::string SeedSource::where() const {
    return "call " + std::to_string(call_);
}

void SeedSource::leftover() const {
    if (call_ > 0 && value_ < calls_[call_ - 1].values.size()) {
        throw SeedError(where() + ": reads only " + std::to_string(value_) + " of its " +
                        std::to_string(calls_[call_ - 1].values.size()) + " values");
    }
}

// Above 256 choices a pick reads two bytes, high first, and takes their value
// modulo the count.
void SeedSource::appendchoice(std::size_t choice, std::size_t count) {
    // With 300 choices, 258 is written as 1, 2; with 256 or fewer, one byte is enough.
    if (count > 256) bytes_.push_back(static_cast<std::uint8_t>(choice >> 8));
    bytes_.push_back(static_cast<std::uint8_t>(choice));
}

// Words are read high byte first.
void SeedSource::appendword(std::uint32_t word) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes_.push_back(static_cast<std::uint8_t>(word >> shift));
}

}  // namespace fuzz
