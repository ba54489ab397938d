// The options of a headless run of the sandbox: sandbox-run's command line,
// and the browser's sandbox page's address, which it turns into the same words.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <physics/settings.h>

#include "sandbox/keyscript.h"

namespace sandbox {

// Every member has an initializer, so that {.frames = 5} names only what it sets.
struct Options {
    int frames = 0;
    KeyPresses presses{};
    bool hash = false;
    bool direct = false;  // the reference pair search instead of the grid
    bool check = false;   // stop with status 1 at the first frame that leaves a bad particle
    bool sleep = false;   // islands at rest sleep (physics::sleepislands)
    // The solver, its threads and the sub-steps, in place of the world's.
    std::optional<physics::Solver> solver{};
    std::optional<int> threads{};
    std::optional<int> substeps{};
    // The world's gravity (units per step per step) in place of the sandbox's.
    std::optional<std::pair<float, float>> gravity{};
    // Where to write the world and the run's state after the last frame.
    std::optional<std::string> save{};
    // A saved run to go on from, in place of the sandbox's start-up.
    std::optional<std::string> load{};

    bool operator==(const Options&) const = default;
};

inline constexpr const char* usage =
    "usage: sandbox-run --frames N [--keys F:K[,F:K...]] [--repeat P:U] [--gravity GX,GY] "
    "[--hash] [--direct] [--check] [--sleep] [--solver sequential|parallel] [--threads N] "
    "[--substeps N] "
    "[--save FILE] [--load FILE]  (K is d, c or space; --repeat "
    "presses the keys again every P frames up to frame U; --save writes the run after its last "
    "frame, --load goes on from a saved run to frame N, key frames counting from the start of "
    "the run that was saved; --gravity is the saved run's with --load; --sleep lets islands at "
    "rest sleep; --threads 0 uses every hardware thread and changes no result)";

// The options, or the words refusing the first argument not understood:
// which option, the value given and what it allows ("--threads: '-1' is not
// a whole number from 0 to 256"), an unknown option, a missing value, or
// options that do not go together.
std::variant<Options, std::string> parseoptions(const std::vector<std::string>& arguments);

// Whether the arguments ask for the help: --help or -h where an option may
// stand, not as another option's value. The browser's page takes neither.
bool askshelp(const std::vector<std::string>& arguments);

// What sandbox-run is and does, its usage, and every option with what it
// takes and what it does.
std::string help();

}  // namespace sandbox
