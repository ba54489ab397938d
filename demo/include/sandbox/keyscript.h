// Scripted key presses as the headless runs write them: "F:K[,F:K...]" with K
// one of d, c and space, and a repeat "P:U". sandbox-run reads them from its
// command line, the browser's sandbox page from its address.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace sandbox {

using KeyPresses = std::vector<std::pair<int, int>>;  // (frame, key code)

// The whole text as a decimal number of at least `minimum`, or nothing.
std::optional<int> parsecount(std::string_view text, int minimum);

// Appends the presses of "F:K[,F:K...]"; false when the list is not understood.
bool parsepresses(std::string_view list, KeyPresses& presses);

// "P:U": every press so far again P frames later, and so on up to frame U;
// false when the pattern is not understood.
bool repeatpresses(std::string_view pattern, KeyPresses& presses);

}  // namespace sandbox
