#include "options.h"

#include <charconv>
#include <string_view>

#include <sandbox/input.h>

namespace sandboxrun {

namespace {

std::optional<int> parsecount(std::string_view text, int minimum) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < minimum) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> parsekey(std::string_view name) {
    if (name == "d") return sandbox::keyd;
    if (name == "c") return sandbox::keyc;
    if (name == "space") return sandbox::keyspace;
    return std::nullopt;
}

// "F:K[,F:K...]"
bool parsepresses(std::string_view list, std::vector<std::pair<int, int>>& presses) {
    while (true) {
        const size_t comma = list.find(',');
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

}  // namespace

std::optional<Options> parseoptions(const std::vector<std::string>& arguments) {
    Options options;
    bool framesgiven = false;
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
        } else {
            return std::nullopt;
        }
    }
    if (!framesgiven) return std::nullopt;
    return options;
}

}  // namespace sandboxrun
