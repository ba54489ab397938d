// Where the drawing tables draw, each run in its own process: SDL's software
// renderer on a surface in memory, or a window; and the frame they time.
#pragma once

#include <memory>

#include <platform/sdl/rendererbackend.h>

#include "measure.h"

namespace bench {

// Where a run draws, installed as the drawing layer's backend while it lives.
class Screen {
public:
    virtual ~Screen() = default;
    virtual platform::sdl::RendererBackend& backend() = 0;
};

// A screen of `width` by `height` pixels: SDL's software renderer in memory,
// which needs no display, or a window with the renderer SDL picks for it.
// Null, and why printed, when the window does not open.
std::unique_ptr<Screen> openscreen(bool window, int width, int height);

// The run measured; when it draws in a window and there is no display,
// skipped, saying so.
Timing measuredrawing(bool window, const Run& run);

// A frame as the programs draw it: clear, the constraints', particles' and
// segments' passes, present.
void drawframe();

}  // namespace bench
