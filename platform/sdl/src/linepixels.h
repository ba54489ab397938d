// The pixels of a one-pixel line, worked out here rather than by SDL so that
// leaving out the last pixel, and blending every pixel exactly once, is the
// same on every renderer.
#pragma once

#include <SDL.h>

#include <vector>

namespace platform::sdl {

// The pixels from the one holding (x1, y1) to the one holding (x2, y2) in
// order, the last only with `lastpixel`; only those inside `clip` are
// returned, and the work is bounded by the clip's size however long the line.
std::vector<SDL_Point> linepixels(float x1, float y1, float x2, float y2, bool lastpixel,
                                  const SDL_Rect& clip);

}  // namespace platform::sdl
