#include "samples/frame.h"

#include <platform/graphics.h>

namespace samples {

std::optional<FrameParts> showframe(App& app, scenes::Input& input, FrontEnd& frontend) {
    if (!app.keys(input)) return std::nullopt;
    FrameParts parts;
    FrameClock::Clock::time_point mark = FrameClock::Clock::now();
    app.update();
    parts.step = lap(mark);
    parts.passes = app.times().passes;
    frontend.buildpanel();
    parts.panel = lap(mark);
    platform::cls();
    app.draw();
    frontend.finishscene();
    parts.drawing = lap(mark);
    frontend.drawpanel();
    parts.panel += lap(mark);
    // The renderer rasterises at the present, which is the drawing's cost;
    // the wait for the next frame's time is the front-end's, and not counted.
    platform::flip(0);
    parts.drawing += lap(mark);
    parts.scenepasses = app.times().drawing;
    return parts;
}

}  // namespace samples
