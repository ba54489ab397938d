// Scripted key presses as the headless runs write them: "F:K[,F:K...]" with K
// one of d, c and space, and a repeat "P:U". sandbox-run reads them from its
// command line, the browser's sandbox page from its address.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sandbox {

using KeyPresses = std::vector<std::pair<int, int>>;  // (frame, key code)

// What one press must be, in words: "a key press FRAME:KEY, FRAME a whole
// number from 1 to ... and KEY d, c or space".
std::string presswords();

// What a repeat must be, in words.
std::string repeatwords();

// Appends the presses of "F:K[,F:K...]". Returns the refusal of the first
// press not understood ("'100:q' is not a key press FRAME:KEY, ..."), or an
// empty string.
std::string parsepresses(std::string_view list, KeyPresses& presses);

// "P:U": every press so far again P frames later, and so on up to frame U.
// Returns the refusal of a pattern not understood, or an empty string.
std::string repeatpresses(std::string_view pattern, KeyPresses& presses);

}  // namespace sandbox
