// Where the drawing state's scale and rotation put a point drawn relative to
// the anchor of a draw call: scaled first, then turned clockwise on the
// window (whose y axis points down) about the anchor.
#pragma once

#include <SDL.h>

#include "platform/drawstate.h"

namespace platform::sdl {

class Placement {
public:
    Placement(float anchorx, float anchory, const DrawState& state);

    // The window point of the offset (dx, dy) from the anchor.
    SDL_FPoint place(float dx, float dy) const;

private:
    float anchorx_, anchory_;
    float scalex_, scaley_;
    float cos_, sin_;
};

}  // namespace platform::sdl
