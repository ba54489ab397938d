/*
 * Reads a page address, already split into words, as a scene and a frame count for a headless run,
 * or returns text that says what was refused. The four words must come in a fixed order.
 */
#include "samples/pageaddress.h"

#include <string_view>

#include <commandline/count.h>
#include <commandline/refusal.h>
#include <scenes/sample.h>

namespace samples {

namespace {

// The address as the page was given it, from the words it made of it:
// "--scene 3 --frames x" is "scene=3&frames=x".
std::string addressof(const std::vector<std::string>& words) {
    std::string address;
    for (size_t i = 0; i < words.size(); ++i) {
        // Words at odd places are values and follow an equals sign; those at even places are names
        // and lose their leading dashes.
        if (i % 2 == 1) {
            address += "=" + words[i];
            continue;
        }
        if (i > 0) address += "&";
        address += words[i].starts_with("--") ? words[i].substr(2) : words[i];
    }
    return address;
}

}  // namespace

std::variant<HeadlessRun, std::string> readpageaddress(const std::vector<std::string>& words) {
    // The count is tested first, so the words indexed here and below exist.
    if (words.size() != 4 || words[0] != "--scene" || words[2] != "--frames") {
        return commandline::refusal(addressof(words), "scene=N&frames=F");
    }
    // Scenes count from 0, so a catalogue of 12 takes 0 to 11.
    const commandline::Count places{.minimum = 0,
                                    .maximum = static_cast<int>(scenes::catalogue().size()) - 1};
    const commandline::Count counts{.minimum = 0};
    const auto refused = [](std::string_view name, std::string_view word,
                            const commandline::Count& count) {
        return std::string(name) + ": " + commandline::refusal(word, count.words());
    };
    const auto scene = places.parse(words[1]);
    // The scene is checked before the frames, so if both are wrong only the scene is reported.
    if (!scene) return refused("scene", words[1], places);
    const auto frames = counts.parse(words[3]);
    if (!frames) return refused("frames", words[3], counts);
    return HeadlessRun{static_cast<std::size_t>(*scene), *frames};
}

}  // namespace samples
