// The choices of a seed of the API-sequence fuzzer, made from what the seed
// means rather than read from bytes: each call names its operation and the
// values it is to read, in the order it reads them. As the sequence runs,
// the source hands out those values and writes the bytes from which a
// ByteSource would read the same ones, so the seed's bytes follow from its
// meaning. A value the operation cannot read as given (out of its range, or
// a call that reads more or fewer values than the seed gives) is refused
// with a SeedError, so a seed that no longer fits its operations is noticed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "byte_source.h"
#include "operations.h"

namespace fuzz {

struct SeedCall {
    Operation operation;
    std::vector<double> values;  // every choice it reads; a real is rounded to a float
};

class SeedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SeedSource : public ByteSource {
public:
    explicit SeedSource(std::vector<SeedCall> calls);

    bool empty() const override;
    std::size_t operation(std::size_t count) override;
    std::size_t pick(std::size_t count) override;
    std::int32_t integer(std::int32_t low, std::int32_t high) override;
    float real(float low, float high) override;

    // The seed's bytes, once the sequence has run to its end.
    const std::vector<std::uint8_t>& bytes() const;

private:
    // The current call's next value, which must be an integer in [low, high].
    std::int64_t nextinteger(std::int64_t low, std::int64_t high);
    double next();
    // The current call, for messages.
    std::string where() const;
    // Fails when the current call has values its operation did not read.
    void leftover() const;
    void appendchoice(std::size_t choice, std::size_t count);
    void appendword(std::uint32_t word);

    std::vector<SeedCall> calls_;
    std::size_t call_ = 0;   // calls started
    std::size_t value_ = 0;  // values of the current call read
    std::vector<std::uint8_t> bytes_;
};

}  // namespace fuzz
