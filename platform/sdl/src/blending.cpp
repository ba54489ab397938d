#include "blending.h"

#include <cmath>

#include "platform/graphics.h"

namespace platform::sdl {
namespace {

Uint8 alphabyte(float alpha) {
    return static_cast<Uint8>(std::lround(alpha * 255.0f));
}

// The least pixel alpha p with (p / 255) * alpha >= 0.5: the pixel alpha is
// multiplied by the drawing alpha before the test.
int maskthreshold(float alpha) {
    if (alpha <= 0.0f) return 256;
    const double least = std::ceil(127.5 / alpha);
    return least > 256.0 ? 256 : static_cast<int>(least);
}

}  // namespace

Blending blending(int mode, float alpha) {
    switch (mode) {
        case maskblend:
            return {SDL_BLENDMODE_BLEND, 255, maskthreshold(alpha)};
        case solidblend:
            return {SDL_BLENDMODE_NONE, alphabyte(alpha), -1};
        case lightblend:
            return {SDL_BLENDMODE_ADD, alphabyte(alpha), -1};
        case shadeblend:
            return {SDL_BLENDMODE_MOD, 255, -1};
        default:  // alphablend, and any other mode as it
            return {SDL_BLENDMODE_BLEND, alphabyte(alpha), -1};
    }
}

std::optional<SDL_BlendMode> stampblending(const Blending& blend, bool software) {
    switch (blend.mode) {
        case SDL_BLENDMODE_NONE:
            // Replacing would copy the outside too; opaque, blending is the same.
            if (blend.alpha == 255) return SDL_BLENDMODE_BLEND;
            return std::nullopt;
        case SDL_BLENDMODE_MOD:
            // src * dst + dst * (1 - src alpha): src * dst inside, and dst
            // outside, where modulating would darken it.
            return SDL_BLENDMODE_MUL;
        case SDL_BLENDMODE_BLEND:
            // The software renderer blends a tinted copy as src * a / 255 +
            // dst * (255 - a) / 255, its triangles as dst + (src - dst) * a / 256
            // or near it: up to 2 apart in a channel unless opaque.
            if (software && blend.alpha != 255) return std::nullopt;
            return blend.mode;  // alpha 0 outside leaves dst
        default:
            return blend.mode;  // adding, alpha 0 outside adds nothing
    }
}

}  // namespace platform::sdl
