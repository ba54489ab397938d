// The drawing layer's images from SDL surfaces.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/image.h"

namespace platform::sdl {

// A copy of the surface's pixels as RGBA; nullptr when SDL cannot convert them.
std::shared_ptr<Image> surfaceimage(SDL_Surface* surface);

}  // namespace platform::sdl
