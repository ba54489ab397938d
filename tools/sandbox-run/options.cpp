/*
 * Turns the argument list into an Options value in one left-to-right pass, or into nothing at the
 * first argument it cannot accept. Small parsers handle the values and report failure through an
 * empty optional or false, which parseoptions passes on as a refusal of the whole command line.
 * Key presses collect in one vector in the order given, and checks that depend on several options
 * wait until the pass is over.
 */
#include "options.h"

#include <charconv>
#include <string_view>

#include <scenes/input.h>

namespace sandboxrun {

namespace {

std::optional<int> parsecount(std::string_view text, int minimum) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check refuses "12x", which
    // would otherwise pass as 12. Empty text and values too large for int come back as errors.
    if (error != std::errc() || end != text.data() + text.size() || value < minimum) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> parsereal(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "GX,GY"
std::optional<std::pair<float, float>> parsepair(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = parsereal(text.substr(0, comma));
    // Splitting happens at the first comma only, so "1,2,3" leaves "2,3" here and parsereal
    // refuses it.
    const auto y = parsereal(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return std::pair{*x, *y};
}

std::optional<int> parsekey(std::string_view name) {
    if (name == "d") return scenes::keyd;
    if (name == "c") return scenes::keyc;
    if (name == "space") return scenes::keyspace;
    return std::nullopt;
}

// "F:K[,F:K...]"
bool parsepresses(std::string_view list, std::vector<std::pair<int, int>>& presses) {
    while (true) {
        const size_t comma = list.find(',');
        // Without a comma the count is npos and substr takes the whole rest, the last item. A
        // trailing comma leaves an empty item, refused for lacking a colon.
        const std::string_view item = list.substr(0, comma);
        const size_t colon = item.find(':');
        if (colon == std::string_view::npos) return false;
        const auto frame = parsecount(item.substr(0, colon), 1);
        const auto key = parsekey(item.substr(colon + 1));
        if (!frame || !key) return false;
        presses.emplace_back(*frame, *key);
        if (comma == std::string_view::npos) return true;
        list.remove_prefix(comma + 1);
    }
}

// "P:U": every press again P frames later, and so on up to frame U.
bool repeatpresses(std::string_view pattern, std::vector<std::pair<int, int>>& presses) {
    const size_t colon = pattern.find(':');
    if (colon == std::string_view::npos) return false;
    const auto period = parsecount(pattern.substr(0, colon), 1);
    const auto until = parsecount(pattern.substr(colon + 1), 1);
    if (!period || !until) return false;
    // Fixed before the loop because the copies go into the same vector and must not be repeated
    // themselves.
    const size_t written = presses.size();
    for (size_t i = 0; i < written; ++i) {
        const auto [frame, key] = presses[i];
        // Compared as a difference, which cannot overflow near INT_MAX.
        for (int later = frame; *until - later >= *period;) {
            later += *period;
            presses.emplace_back(later, key);
        }
    }
    return true;
}

}  // namespace

std::optional<Options> parseoptions(const std::vector<std::string>& arguments) {
    Options options;
    bool framesgiven = false;
    std::optional<std::string> repeat;  // applied once every --keys list is read
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A value option in last place matches no branch and ends in the final else.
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
    // A separate flag is needed because 0 is both the default and an accepted frame count.
    if (!framesgiven) return std::nullopt;
    // A saved run carries its own settings.
    if (options.load && options.gravity) return std::nullopt;
    if (repeat && !repeatpresses(*repeat, options.presses)) return std::nullopt;
    return options;
}

}  // namespace sandboxrun
