/*
 * Turns the text of key-press options into frame and key pairs, and words the refusal when the
 * text does not fit. Lists are parsed first, and a repeat is then expanded from the presses
 * already collected, so the order of calls matters. Both parsers return an empty string on
 * success, and the wording of a refusal draws on the same key table and frame range that the
 * parsing uses.
 */
#include "sandbox/keyscript.h"

#include <array>
#include <optional>

#include <commandline/count.h>
#include <commandline/refusal.h>
#include <scenes/input.h>

namespace sandbox {

namespace {

struct NamedKey {
    std::string_view name;
    int key;
};

constexpr std::array<NamedKey, 3> namedkeys = {
    {{"d", scenes::keyd}, {"c", scenes::keyc}, {"space", scenes::keyspace}}};

std::optional<int> keyof(std::string_view name) {
    for (const NamedKey& named : namedkeys) {
        if (named.name == name) return named.key;
    }
    return std::nullopt;
}

// A press's frame, a repeat's period and its last frame.
constexpr commandline::Count pressframe{.minimum = 1};

// "A:B" as A and B; nothing without a colon.
std::optional<std::pair<std::string_view, std::string_view>> halves(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    return std::pair{text.substr(0, colon), text.substr(colon + 1)};
}

}  // namespace

std::string presswords() {
    std::vector<std::string_view> names;
    for (const NamedKey& named : namedkeys) names.push_back(named.name);
    return "a key press FRAME:KEY, FRAME " + pressframe.words() + " and KEY " +
           commandline::oneof(names);
}

std::string repeatwords() {
    return "a repeat P:U, P and U each " + pressframe.words();
}

// Appends each press as soon as it is read, so after a refusal the items before the bad one stay
// in presses. An empty list or a trailing comma gives an empty item, which has no colon and is
// refused.
std::string parsepresses(std::string_view list, KeyPresses& presses) {
    while (true) {
        const size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        const auto parts = halves(item);
        const auto frame = parts ? pressframe.parse(parts->first) : std::nullopt;
        const auto key = parts ? keyof(parts->second) : std::nullopt;
        if (!frame || !key) return commandline::refusal(item, presswords());
        presses.emplace_back(*frame, *key);
        if (comma == std::string_view::npos) return "";
        list.remove_prefix(comma + 1);
    }
}

std::string repeatpresses(std::string_view pattern, KeyPresses& presses) {
    const auto parts = halves(pattern);
    const auto period = parts ? pressframe.parse(parts->first) : std::nullopt;
    const auto until = parts ? pressframe.parse(parts->second) : std::nullopt;
    if (!period || !until) return commandline::refusal(pattern, repeatwords());
    // The count is taken before anything is appended, so only the original presses are repeated,
    // not their copies. With 20:60, a press at frame 10 adds 30 and 50, since 70 would pass 60.
    const size_t written = presses.size();
    for (size_t i = 0; i < written; ++i) {
        // Copied rather than referenced, because emplace_back below may move the storage.
        const auto [frame, key] = presses[i];
        // Compared as a difference, which cannot overflow near INT_MAX.
        for (int later = frame; *until - later >= *period;) {
            later += *period;
            presses.emplace_back(later, key);
        }
    }
    return "";
}

}  // namespace sandbox
