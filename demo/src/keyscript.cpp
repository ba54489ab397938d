#include "sandbox/keyscript.h"

#include <charconv>

#include <scenes/input.h>

namespace sandbox {

namespace {

std::optional<int> parsekey(std::string_view name) {
    if (name == "d") return scenes::keyd;
    if (name == "c") return scenes::keyc;
    if (name == "space") return scenes::keyspace;
    return std::nullopt;
}

}  // namespace

std::optional<int> parsecount(std::string_view text, int minimum) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < minimum) {
        return std::nullopt;
    }
    return value;
}

bool parsepresses(std::string_view list, KeyPresses& presses) {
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

bool repeatpresses(std::string_view pattern, KeyPresses& presses) {
    const size_t colon = pattern.find(':');
    if (colon == std::string_view::npos) return false;
    const auto period = parsecount(pattern.substr(0, colon), 1);
    const auto until = parsecount(pattern.substr(colon + 1), 1);
    if (!period || !until) return false;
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

}  // namespace sandbox
