// An SDL texture that its owner destroys when it goes.
#pragma once

#include <SDL.h>

#include <memory>

namespace platform::sdl {

struct DestroyTexture {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

using OwnedTexture = std::unique_ptr<SDL_Texture, DestroyTexture>;

}  // namespace platform::sdl
