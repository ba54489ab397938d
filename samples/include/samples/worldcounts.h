// The registries' counts the panels show, a line each, and how many
// particles sleep.
#pragma once

#include <string>
#include <vector>

namespace samples {

std::vector<std::string> countlines();

}  // namespace samples
