// Command line of sandbox-run.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sandboxrun {

struct Options {
    int frames = 0;
    std::vector<std::pair<int, int>> presses;  // (frame, key code)
    bool hash = false;
    bool direct = false;  // the reference pair search instead of the grid
};

inline constexpr const char* usage =
    "usage: sandbox-run --frames N [--keys F:K[,F:K...]] [--hash] [--direct]  (K is d, c or "
    "space)";

// The options, or nothing when the arguments are not understood.
std::optional<Options> parseoptions(const std::vector<std::string>& arguments);

}  // namespace sandboxrun
