// Whole numbers in arguments: frames, threads, sub-steps, a scene's place.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace commandline {

// A whole number from `minimum` to `maximum`: how an argument is read as
// one, and what it allows, in words.
struct Count {
    int minimum = 0;
    int maximum = std::numeric_limits<int>::max();

    // The whole text as such a number, as std::from_chars reads one: no
    // space, plus sign or hexadecimal. Nothing when it is not one.
    std::optional<int> parse(std::string_view text) const;

    // "a whole number from 0 to 256"
    std::string words() const;
};

}  // namespace commandline
