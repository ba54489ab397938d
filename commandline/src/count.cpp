/*
 * Reads and describes whole numbers within a Count's bounds, both ends included.
 */
#include "commandline/count.h"

#include <charconv>

namespace commandline {

std::optional<int> Count::parse(std::string_view text) const {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing text such as "12x"; a number too big for int arrives as an
    // error.
    if (error != std::errc() || end != text.data() + text.size() || value < minimum ||
        value > maximum) {
        return std::nullopt;
    }
    return value;
}

std::string Count::words() const {
    return "a whole number from " + std::to_string(minimum) + " to " + std::to_string(maximum);
}

}  // namespace commandline
