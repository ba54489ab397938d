// The samples program's panel: the scene list and controls, the snapshot
// held, the world's settings and counts, where the time goes, and the scene's
// own knobs and readings.
#pragma once

#include <string>

#include "samples/app.h"
#include "samples/frameclock.h"

namespace samples {

// A box on the window, in window pixels; all zero for a control not shown.
struct PanelBox {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// Where the panel and the controls the tests drive lay this frame.
struct PanelLayout {
    PanelBox panel;
    PanelBox save;
    PanelBox restore;
    PanelBox substeps;
    PanelBox sweep;
};

// Builds the panel's widgets for this frame, the times from the frames the
// clock has seen. The panel never runs past the window: what does not fit
// scrolls.
PanelLayout drawpanel(App& app, const FrameClock& clock);

// "panel=X,Y,W,H savebutton=… restorebutton=… substepsslider=…
// sweepcheckbox=…", each a box as the panel's, for the report line.
std::string panelreport(const PanelLayout& layout);

}  // namespace samples
