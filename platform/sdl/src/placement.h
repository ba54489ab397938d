// Where the drawing state's scale and rotation put a point drawn relative to
// the anchor of a draw call: scaled first, then turned clockwise on the
// window (whose y axis points down) about the anchor.
#pragma once

#include <SDL.h>

#include "platform/drawstate.h"

namespace platform::sdl {

// The cosine and sine of a rotation.
struct Turn {
    float cos = 1.0f;
    float sin = 0.0f;
};

// The turn of `degrees` clockwise.
Turn turnof(float degrees);

class Placement {
public:
    Placement(float anchorx, float anchory, const DrawState& state);
    // With the state's turn already worked out.
    Placement(float anchorx, float anchory, float scalex, float scaley, Turn turn);

    SDL_FPoint anchor() const { return {anchorx_, anchory_}; }
    // The window point of the offset (dx, dy) from the anchor.
    SDL_FPoint place(float dx, float dy) const;
    // The rows from `top` to `bottom` that the box from the anchor, `width`
    // by `height` before the scale and the turn, lies within.
    void rowspan(float width, float height, float& top, float& bottom) const;

private:
    float anchorx_, anchory_;
    float scalex_, scaley_;
    Turn turn_;
};

}  // namespace platform::sdl
