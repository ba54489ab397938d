// One seed written into a seed directory, for the programs that write the
// fuzzers' committed corpora.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace fuzz {

// Writes `bytes` to DIRECTORY/NAME and says so on the standard output; false,
// with the reason on the standard error, when the file cannot be written.
bool writeseed(const std::string& directory, const std::string& name,
               std::span<const std::uint8_t> bytes);

}  // namespace fuzz
