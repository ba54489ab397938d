// Opaque ovals painted, row by row, into a picture of the whole output that
// is transparent wherever nothing is painted, then copied over the frame in
// one SDL call. An opaque oval replaces every pixel it covers, so painting a
// run of them in order and copying the picture gives the pixels of drawing
// each one, whatever its size, turn or scale; and a renderer that pays for
// each triangle (Mesa's, in software) pays for one rectangle.
#pragma once

#include <SDL.h>

#include <vector>

#include "ownedtexture.h"
#include "placement.h"

namespace platform::sdl {

class OvalLayer {
public:
    explicit OvalLayer(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Makes the picture the size of `area`, the whole output, unless it is,
    // drawing what was painted first; false when SDL cannot. Call it before
    // painting.
    bool fit(const SDL_Rect& area);
    // Paints the ellipse inscribed in the box from the placement's anchor,
    // `width` by `height` before the placement's scale and rotation, opaque
    // in `color`, over what the layer holds.
    void paint(const Placement& placement, float width, float height, SDL_Color color);
    bool empty() const { return top_ > bottom_; }
    // Copies what is painted over the frame, then clears it.
    void draw();

private:
    SDL_Renderer* renderer_;
    OwnedTexture texture_;
    SDL_Rect area_{0, 0, 0, 0};
    std::vector<Uint32> pixels_;  // ARGB8888, area_.w by area_.h
    // The rectangle painted since the last draw; empty when top_ > bottom_.
    int left_ = 0, right_ = -1, top_ = 0, bottom_ = -1;
};

}  // namespace platform::sdl
