#include "sandbox/runoptions.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <string_view>

#include <commandline/count.h>
#include <commandline/help.h>
#include <commandline/refusal.h>

namespace sandbox {

namespace {

// A decimal number, as std::from_chars reads one: no leading space, plus sign
// or hexadecimal. strtof because not every standard library the project
// builds with reads floats with from_chars; in the "C" locale the program
// keeps, it rounds the same, correctly.
std::optional<float> parsereal(std::string_view text) {
    const std::string whole(text);
    if (whole.empty() || whole.find_first_of(" \t\n\v\f\r+xXpP") != std::string::npos) {
        return std::nullopt;
    }
    errno = 0;
    char* end = nullptr;
    const float value = std::strtof(whole.c_str(), &end);
    if (errno == ERANGE || end != whole.c_str() + whole.size()) return std::nullopt;
    return value;
}

// "GX,GY"
std::optional<std::pair<float, float>> parsepair(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = parsereal(text.substr(0, comma));
    const auto y = parsereal(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return std::pair{*x, *y};
}

std::optional<physics::Solver> parsesolver(std::string_view text) {
    // "written" is the first name of the sequential solver.
    if (text == "sequential" || text == "written") return physics::Solver::sequential;
    if (text == "parallel") return physics::Solver::parallel;
    return std::nullopt;
}

// A file's path, or a repeat that is read once every --keys list is.
std::optional<std::string> verbatim(std::string_view text) {
    return std::string(text);
}

// The options as the arguments are read, with what is checked once all are.
struct Reading : Options {
    std::optional<int> lastframe;       // --frames, which every run needs
    std::optional<std::string> repeat;  // applied once every --keys list is read
};

// An option: its name, what its value must be in words (nothing for a
// switch, which takes no value), what it does, for the help, and how its
// value is read, returning the refusal of the value or an empty string.
struct Option {
    std::string_view name;
    std::string takes;
    std::string_view does;
    std::function<std::string(std::string_view, Reading&)> read;
};

// A switch: on when it is given.
Option switchof(std::string_view name, std::string_view does, bool Options::*field) {
    return {name, "", does, [field](std::string_view, Reading& reading) {
                reading.*field = true;
                return std::string();
            }};
}

// An option whose value `parse` reads into `field`, or refuses with nothing.
template <class Parse, class Field>
Option valueof(std::string_view name, std::string takes, std::string_view does, Parse parse,
               Field field) {
    return {name, takes, does, [takes, parse, field](std::string_view value, Reading& reading) {
                reading.*field = parse(value);
                return reading.*field ? std::string() : commandline::refusal(value, takes);
            }};
}

// An option whose value is a whole number in `count`'s range.
template <class Field>
Option countof(std::string_view name, commandline::Count count, std::string_view does,
               Field field) {
    return valueof(
        name, count.words(), does, [count](std::string_view text) { return count.parse(text); },
        field);
}

// Every option, in the order the usage lists them.
std::vector<Option> optiontable() {
    return {
        countof("--frames", commandline::Count{.minimum = 0},
                "runs the sandbox from its start-up, or from the saved run of --load, up to "
                "this frame",
                &Reading::lastframe),
        {"--keys", presswords() + ", or several joined by commas",
         "presses the sandbox's keys at their frames: d fires a heavy ball, c drops a block, "
         "space releases the projectile or re-arms the arm",
         [](std::string_view list, Reading& reading) {
             return parsepresses(list, reading.presses);
         }},
        valueof("--repeat", repeatwords(),
                "presses every key of --keys again every P frames after its own, up to frame U",
                verbatim, &Reading::repeat),
        valueof("--gravity", "two decimal numbers GX,GY",
                "replaces the sandbox's gravity (units per step per step); not with --load, "
                "whose saved run keeps its own",
                parsepair, &Reading::gravity),
        switchof("--hash",
                 "prints the state hash alone, in place of the frame and count line and every "
                 "particle's i X Y OX OY",
                 &Options::hash),
        switchof("--direct",
                 "finds touching particles by the direct pair search, the grid's reference, in "
                 "place of the grid; the same results",
                 &Options::direct),
        switchof("--check",
                 "ends the run with status 1 at the first frame that leaves a particle not "
                 "finite or outside the bounds",
                 &Options::check),
        switchof("--sleep", "lets islands of particles at rest sleep", &Options::sleep),
        valueof("--solver", "sequential or parallel",
                "steps on this solver: sequential, the written one and the start, or parallel, "
                "the same model on every core in an order of its own",
                parsesolver, &Reading::solver),
        countof("--threads", commandline::Count{.minimum = 0, .maximum = physics::maxthreads},
                "the parallel solver's threads, 0 for every hardware thread; changes no result",
                &Reading::threads),
        countof("--substeps", commandline::Count{.minimum = 1, .maximum = physics::maxsubsteps},
                "splits every step into this many sub-steps", &Reading::substeps),
        valueof("--save", "a file's path",
                "writes the world and the run's own state to the file after the last frame",
                verbatim, &Reading::save),
        valueof("--load", "a file's path",
                "goes on from a run --save wrote, its key frames counting from the start of the "
                "run that was saved",
                verbatim, &Reading::load),
    };
}

const Option* find(const std::vector<Option>& table, std::string_view name) {
    const auto found = std::find_if(table.begin(), table.end(),
                                    [name](const Option& option) { return option.name == name; });
    return found == table.end() ? nullptr : &*found;
}

// The words for an option's refused value: "--threads: '-1' is not ...".
std::string refused(std::string_view option, std::string_view refusal) {
    return std::string(option) + ": " + std::string(refusal);
}

// What sandbox-run is, for its help.
constexpr std::string_view about =
    "sandbox-run: the sandbox without a window. Runs its start-up, or a saved run, for a number "
    "of frames with scripted key presses, then prints a frame and count line and every "
    "particle's state, or the state hash.";

}  // namespace

bool askshelp(const std::vector<std::string>& arguments) {
    const std::vector<Option> table = optiontable();
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (commandline::askshelp(arguments[i])) return true;
        const Option* option = find(table, arguments[i]);
        if (option && !option->takes.empty()) ++i;  // its value, whatever it reads
    }
    return false;
}

std::string help() {
    std::vector<commandline::OptionHelp> options;
    const std::vector<Option> table = optiontable();
    for (const Option& option : table) options.push_back({option.name, option.takes, option.does});
    return commandline::help(about, usage, options);
}

std::variant<Options, std::string> parseoptions(const std::vector<std::string>& arguments) {
    const std::vector<Option> table = optiontable();
    Reading reading;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const Option* option = find(table, argument);
        if (!option) {
            std::vector<std::string_view> names;
            for (const Option& known : table) names.push_back(known.name);
            return commandline::refusal(argument, "an option", names);
        }
        if (option->takes.empty()) {
            option->read("", reading);
        } else if (i + 1 == arguments.size()) {
            return argument + " needs a value: " + option->takes;
        } else if (std::string refusal = option->read(arguments[++i], reading); !refusal.empty()) {
            return refused(argument, refusal);
        }
    }
    if (!reading.lastframe) return "--frames is needed: " + find(table, "--frames")->takes;
    // A saved run carries its own settings.
    if (reading.load && reading.gravity) {
        return "--gravity does not go with --load: a saved run keeps the gravity it was saved with";
    }
    if (reading.repeat) {
        if (std::string refusal = repeatpresses(*reading.repeat, reading.presses);
            !refusal.empty()) {
            return refused("--repeat", refusal);
        }
    }
    Options options = reading;
    options.frames = *reading.lastframe;
    return options;
}

}  // namespace sandbox
