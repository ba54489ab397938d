/*
 * Words refusals as plain strings; the form with names builds its list with oneof and hands it to
 * the simpler form.
 */
#include "commandline/refusal.h"

namespace commandline {

std::string refusal(std::string_view word, std::string_view allowed) {
    return "'" + std::string(word) + "' is not " + std::string(allowed);
}

std::string refusal(std::string_view word, std::string_view kind,
                    const std::vector<std::string_view>& names) {
    return refusal(word, std::string(kind) + " (" + oneof(names) + ")");
}

std::string oneof(const std::vector<std::string_view>& names) {
    std::string sentence;
    for (size_t i = 0; i < names.size(); ++i) {
        // For three names, i = 1 adds a comma and i = 2, the last, adds "or".
        if (i > 0) sentence += i + 1 == names.size() ? " or " : ", ";
        sentence += names[i];
    }
    return sentence;
}

}  // namespace commandline
