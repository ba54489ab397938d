#include "sandbox/runoptions.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>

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

}  // namespace

std::optional<Options> parseoptions(const std::vector<std::string>& arguments) {
    Options options;
    bool framesgiven = false;
    std::optional<std::string> repeat;  // applied once every --keys list is read
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasvalue = i + 1 < arguments.size();
        if (argument == "--frames" && hasvalue) {
            const auto frames = parsecount(arguments[++i], 0);
            if (!frames) return std::nullopt;
            options.frames = *frames;
            framesgiven = true;
        } else if (argument == "--keys" && hasvalue) {
            if (!parsepresses(arguments[++i], options.presses)) return std::nullopt;
        } else if (argument == "--hash") {
            options.hash = true;
        } else if (argument == "--direct") {
            options.direct = true;
        } else if (argument == "--check") {
            options.check = true;
        } else if (argument == "--solver" && hasvalue) {
            options.solver = parsesolver(arguments[++i]);
            if (!options.solver) return std::nullopt;
        } else if (argument == "--threads" && hasvalue) {
            options.threads = parsecount(arguments[++i], 0);
            if (!options.threads || *options.threads > physics::maxthreads) return std::nullopt;
        } else if (argument == "--substeps" && hasvalue) {
            options.substeps = parsecount(arguments[++i], 1);
            if (!options.substeps || *options.substeps > physics::maxsubsteps) return std::nullopt;
        } else if (argument == "--repeat" && hasvalue) {
            repeat = arguments[++i];
        } else if (argument == "--gravity" && hasvalue) {
            options.gravity = parsepair(arguments[++i]);
            if (!options.gravity) return std::nullopt;
        } else if (argument == "--save" && hasvalue) {
            options.save = arguments[++i];
        } else if (argument == "--load" && hasvalue) {
            options.load = arguments[++i];
        } else {
            return std::nullopt;
        }
    }
    if (!framesgiven) return std::nullopt;
    // A saved run carries its own settings.
    if (options.load && options.gravity) return std::nullopt;
    if (repeat && !repeatpresses(*repeat, options.presses)) return std::nullopt;
    return options;
}

}  // namespace sandbox
