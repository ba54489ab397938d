// The one wording of a refused argument: the word as it was given, and what
// is allowed in its place, so that a user sees what to change.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace commandline {

// "'WORD' is not ALLOWED": "'-1' is not a whole number from 0 to 256".
std::string refusal(std::string_view word, std::string_view allowed);

// The refusal of a word that names nothing the program knows, with the
// names it knows: "'--bogus' is not an option (--frames, --keys or --hash)".
std::string refusal(std::string_view word, std::string_view kind,
                    const std::vector<std::string_view>& names);

// Names as a sentence lists them: "a", "a or b", "a, b or c".
std::string oneof(const std::vector<std::string_view>& names);

}  // namespace commandline
