// How a draw call in one of the drawing layer's blend modes (graphics.h) is
// made with SDL's blend modes, which the software renderer and the
// accelerated ones all support:
//   maskblend   the drawing with alpha >= 0.5 made opaque and the rest made
//               transparent, then alpha-blended: it replaces the frame or
//               leaves it
//   solidblend  SDL_BLENDMODE_NONE
//   alphablend  SDL_BLENDMODE_BLEND
//   lightblend  SDL_BLENDMODE_ADD: src * a + dst
//   shadeblend  SDL_BLENDMODE_MOD: src * dst, alpha ignored (SDL_BLENDMODE_MUL
//               would add dst * (1 - a))
#pragma once

#include <SDL.h>

#include <optional>

namespace platform::sdl {

struct Blending {
    SDL_BlendMode mode;
    Uint8 alpha;  // of shapes, and the alpha modulation of images
    // Mask mode: the least pixel alpha (0..255) that is drawn; above 255
    // nothing is. -1 in the other modes.
    int threshold;

    bool masked() const { return threshold >= 0; }
    // Whether a shape drawn so replaces each pixel it covers with its colour.
    bool opaque() const {
        return alpha == 255 && (mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_NONE);
    }
    bool drawsnothing() const { return threshold > 255; }
};

// Any mode other than maskblend to shadeblend blends as alphablend.
Blending blending(int mode, float alpha);

// The mode that draws an oval's stamp (ovalstamps.h), white inside and
// transparent black outside, tinted by the shape's colour, with the same
// pixels as the shape's triangles drawn by `blend`; nullopt where none does.
// `software`: on SDL's software renderer, whose copies blend a partly
// transparent colour with other rounding than its triangles.
std::optional<SDL_BlendMode> stampblending(const Blending& blend, bool software);

}  // namespace platform::sdl
