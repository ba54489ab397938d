// The pixels of a one-pixel line, worked out here rather than by SDL so that
// leaving out the last pixel, and blending every pixel exactly once, is the
// same on every renderer.
#pragma once

#include <SDL.h>

#include <vector>

namespace platform::sdl {

// Adds to `pixels` those from the one holding (x1, y1) to the one holding
// (x2, y2) in order, the last only with `lastpixel`; only those inside `clip`
// are added, and the work is bounded by the clip's size however long the line.
void addlinepixels(std::vector<SDL_Point>& pixels, float x1, float y1, float x2, float y2,
                   bool lastpixel, const SDL_Rect& clip);

}  // namespace platform::sdl
