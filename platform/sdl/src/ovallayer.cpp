#include "ovallayer.h"

#include <algorithm>

#include "ovalrows.h"

namespace platform::sdl {
namespace {

constexpr Uint32 transparent = 0;

Uint32 opaque(SDL_Color color) {
    constexpr Uint32 alpha = 0xFFu << 24;
    return alpha | static_cast<Uint32>(color.r) << 16 | static_cast<Uint32>(color.g) << 8 |
           static_cast<Uint32>(color.b);
}

}  // namespace

bool OvalLayer::fit(const SDL_Rect& area) {
    if (texture_ && area.w == area_.w && area.h == area_.h) return true;
    draw();  // what was painted at the old size
    texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, area.w, area.h));
    if (!texture_) return false;
    // Copied texel for pixel: no smoothing may mix a colour with the clear.
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
    // Opaque texels replace the frame, transparent ones leave it.
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    area_ = area;
    pixels_.assign(static_cast<std::size_t>(area.w) * area.h, transparent);
    return true;
}

void OvalLayer::paint(const Placement& placement, float width, float height, SDL_Color color) {
    const Uint32 texel = opaque(color);
    ovalrows(placement, width, height, area_, [&](int row, int left, int right) {
        Uint32* line = pixels_.data() + static_cast<std::size_t>(row - area_.y) * area_.w;
        std::fill(line + (left - area_.x), line + (right - area_.x) + 1, texel);
        if (empty()) {
            left_ = right_ = left;
            top_ = bottom_ = row;
        }
        left_ = std::min(left_, left);
        right_ = std::max(right_, right);
        top_ = std::min(top_, row);
        bottom_ = std::max(bottom_, row);
    });
}

void OvalLayer::draw() {
    if (empty()) return;
    const SDL_Rect painted{left_, top_, right_ - left_ + 1, bottom_ - top_ + 1};
    const SDL_Rect texels{painted.x - area_.x, painted.y - area_.y, painted.w, painted.h};
    const Uint32* first = pixels_.data() + static_cast<std::size_t>(texels.y) * area_.w + texels.x;
    SDL_UpdateTexture(texture_.get(), &texels, first, area_.w * 4);
    SDL_RenderCopy(renderer_, texture_.get(), &texels, &painted);
    for (int row = texels.y; row < texels.y + texels.h; ++row) {
        Uint32* line = pixels_.data() + static_cast<std::size_t>(row) * area_.w + texels.x;
        std::fill(line, line + texels.w, transparent);
    }
    top_ = 0;
    bottom_ = -1;
}

}  // namespace platform::sdl
