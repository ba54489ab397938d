// What the panels show of the world beside a scene's own knobs: its settings
// with their ranges, and the registries' counts. One list for the window's
// panel and the page's, so that the two agree.
#pragma once

#include <string>
#include <vector>

#include "scenes/sample.h"

namespace samples {

// The world's settings, in the order the panels show them. A whole-number
// setting from 0 to 1 is a switch.
std::vector<scenes::Knob> worldsettings();

// Whether a knob is such a switch.
bool isswitch(const scenes::Knob& knob);

// The registries' counts, a line each.
std::vector<std::string> countlines();

}  // namespace samples
