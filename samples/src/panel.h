// The samples program's panel: the scene list and controls, the snapshot
// held, the world's settings and counts, where the time goes, and the scene's own knobs and
// readings.
#pragma once

#include "samples/app.h"

namespace samples {

// The window's pixels at its right that the panel takes; the scenes are
// fitted into the rest.
inline constexpr int panelreserve = 380;

// Builds the panel's widgets for this frame; `framerate` in frames per second.
void drawpanel(App& app, float framerate);

}  // namespace samples
