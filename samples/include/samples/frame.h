// One frame of the samples, the same in the window and on the page: the
// keys, a step, the panel built on the step's state, the screen cleared, the
// scene drawn, the panel drawn over it, and the whole presented.
#pragma once

#include <optional>

#include <scenes/input.h>

#include "samples/app.h"
#include "samples/frameclock.h"

namespace samples {

// What a front-end adds to the frame around the scene. The page's panel is
// HTML beside the canvas, which needs none of it.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    // Builds the panel's widgets, once the step is taken.
    virtual void buildpanel() {}
    // Sends the scene's drawing on, so that the panel draws over it.
    virtual void finishscene() {}
    // Draws the panel over the scene.
    virtual void drawpanel() {}
};

// Where the frame's time went; nothing, and nothing done but the keys, once
// Escape asks to end.
std::optional<FrameParts> showframe(App& app, scenes::Input& input, FrontEnd& frontend);

}  // namespace samples
