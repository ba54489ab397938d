#include "ovallayer.h"

namespace platform::sdl {
namespace {

// ARGB8888, the texture's format.
uint32_t opaque(SDL_Color color) {
    constexpr uint32_t alpha = 0xFFu << 24;
    return alpha | static_cast<uint32_t>(color.r) << 16 | static_cast<uint32_t>(color.g) << 8 |
           static_cast<uint32_t>(color.b);
}

}  // namespace

bool OvalLayer::fit(const SDL_Rect& area) {
    const PixelRect& size = picture_.area();
    if (texture_ && area.w == size.w && area.h == size.h) return true;
    draw();  // what was painted at the old size
    texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, area.w, area.h));
    if (!texture_) return false;
    // Copied texel for pixel: no smoothing may mix a colour with the clear.
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
    // Opaque texels replace the frame, transparent ones leave it.
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    picture_.resize({area.x, area.y, area.w, area.h});
    return true;
}

void OvalLayer::paint(const Placement& placement, float width, float height, SDL_Color color) {
    picture_.keep(placement, width, height, opaque(color));
}

bool OvalLayer::draw() {
    const std::optional<PixelRect> painted = picture_.paint();
    if (!painted) return false;
    const PixelRect& area = picture_.area();
    const SDL_Rect onscreen{painted->x, painted->y, painted->w, painted->h};
    const SDL_Rect texels{painted->x - area.x, painted->y - area.y, painted->w, painted->h};
    const uint32_t* first =
        picture_.pixels() + static_cast<std::size_t>(texels.y) * area.w + texels.x;
    SDL_UpdateTexture(texture_.get(), &texels, first, area.w * 4);
    SDL_RenderCopy(renderer_, texture_.get(), &texels, &onscreen);
    picture_.clear(*painted);
    return true;
}

}  // namespace platform::sdl
