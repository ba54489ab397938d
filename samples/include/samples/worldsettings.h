// The world's settings the panels show beside a scene's own knobs, each with
// its label, range and kind: one list for the window's panel, the page's and
// the restart, so that all three agree. A new engine setting a user should
// reach is one line here.
#pragma once

#include <vector>

#include "samples/control.h"

namespace samples {

// In the order the panels show them.
std::vector<Control> worldsettings();

}  // namespace samples
