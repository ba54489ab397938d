// The samples page's address: index.html?scene=N&frames=F runs scene N for
// F frames as fast as it can and shows the last (the browser tests' run of
// every scene). The page hands it over as the words "--scene N --frames F".
#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace samples {

inline constexpr const char* pageusage = "usage: index.html[?scene=N&frames=F]";

struct HeadlessRun {
    std::size_t scene = 0;  // in the catalogue
    int frames = 0;
};

// The run the words ask for, or the refusal of what is wrong with them: a
// scene that is not in the catalogue, frames that are not a count, or
// words other than the two.
std::variant<HeadlessRun, std::string> readpageaddress(const std::vector<std::string>& words);

}  // namespace samples
