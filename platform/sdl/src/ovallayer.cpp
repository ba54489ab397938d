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

SDL_Rect OvalLayer::bandrows(int32_t band) const {
    const int first = area_.y + static_cast<int>(static_cast<int64_t>(area_.h) * band / bandcount);
    const int end =
        area_.y + static_cast<int>(static_cast<int64_t>(area_.h) * (band + 1) / bandcount);
    return {area_.x, first, area_.w, end - first};
}

int32_t OvalLayer::bandof(float row) const {
    // The bands are near enough equal that a row's band is its share of
    // the height.
    const float share = (row - static_cast<float>(area_.y)) * static_cast<float>(bandcount) /
                        static_cast<float>(area_.h);
    return static_cast<int32_t>(std::clamp(share, 0.0f, static_cast<float>(bandcount - 1)));
}

int32_t OvalLayer::shape(int width, int height) {
    if (lastshape_ >= 0 && lastsize_ == std::pair{width, height}) return lastshape_;
    const auto [known, made] =
        shapeof_.try_emplace({width, height}, static_cast<int32_t>(shapes_.size()));
    if (made) {
        Shape& rows = shapes_.emplace_back();
        const SDL_Rect box{0, 0, width, height};
        ovalrows(Placement(0, 0, DrawState{}), static_cast<float>(width),
                 static_cast<float>(height), box, [&](int row, int left, int right) {
                     rows.push_back({row, left, right});
                 });
    }
    lastsize_ = {width, height};
    lastshape_ = known->second;
    return lastshape_;
}

void OvalLayer::paint(const Placement& placement, float width, float height, SDL_Color color,
                      bool samewherever) {
    Oval oval{opaque(color), 0, 0, 0};
    float top = 0.0f, bottom = 0.0f;
    if (samewherever) {
        oval.x = static_cast<int>(placement.anchor().x);
        oval.y = static_cast<int>(placement.anchor().y);
        oval.shape = shape(static_cast<int>(width), static_cast<int>(height));
        top = placement.anchor().y;
        bottom = top + height;
    } else {
        placement.rowspan(width, height, top, bottom);
        if (!(top <= bottom)) return;  // not a number: ovalrows paints nothing
        oval.shape = -1 - static_cast<int32_t>(turned_.size());
        turned_.push_back({placement, width, height});
    }
    // A band either side too, for the rounding.
    const int32_t first = std::max(bandof(top) - 1, 0);
    const int32_t last = std::min(bandof(bottom) + 1, bandcount - 1);
    const auto index = static_cast<int32_t>(ovals_.size());
    ovals_.push_back(oval);
    for (int32_t band = first; band <= last; ++band) inband_[band].push_back(index);
}

OvalLayer::Painted OvalLayer::paintband(int32_t band) {
    const SDL_Rect rows = bandrows(band);
    const int lastcolumn = rows.x + rows.w - 1;
    const int lastrow = rows.y + rows.h - 1;
    Painted painted;
    for (const int32_t index : inband_[band]) {
        const Oval& oval = ovals_[index];
        const auto fill = [&](int row, int left, int right) {
            Uint32* line = pixels_.data() + static_cast<std::size_t>(row - area_.y) * area_.w;
            std::fill(line + (left - area_.x), line + (right - area_.x) + 1, oval.texel);
            painted.add(row, left, right);
        };
        if (oval.shape < 0) {
            const Turned& turned = turned_[-1 - oval.shape];
            ovalrows(turned.placement, turned.width, turned.height, rows, fill);
            continue;
        }
        // As ovalrows would give them here, clipped to the band.
        for (const ShapeRow& run : shapes_[oval.shape]) {
            const int row = oval.y + run.row;
            if (row < rows.y || row > lastrow) continue;
            const int left = std::max(rows.x, oval.x + run.left);
            const int right = std::min(lastcolumn, oval.x + run.right);
            if (left <= right) fill(row, left, right);
        }
    }
    return painted;
}

bool OvalLayer::draw() {
    if (empty()) return false;
    std::array<Painted, bandcount> bands;
    const auto paint = [&](int32_t band) { bands[band] = paintband(band); };
    if (runner_) {
        runner_->run(bandcount, paint);
    } else {
        for (int32_t band = 0; band < bandcount; ++band) paint(band);
    }
    ovals_.clear();
    turned_.clear();
    for (std::vector<int32_t>& band : inband_) band.clear();
    Painted whole;
    for (const Painted& band : bands) {
        if (band.empty()) continue;
        whole.add(band.top, band.left, band.right);
        whole.add(band.bottom, band.left, band.right);
    }
    if (whole.empty()) return false;
    const SDL_Rect painted{whole.left, whole.top, whole.right - whole.left + 1,
                           whole.bottom - whole.top + 1};
    const SDL_Rect texels{painted.x - area_.x, painted.y - area_.y, painted.w, painted.h};
    const Uint32* first = pixels_.data() + static_cast<std::size_t>(texels.y) * area_.w + texels.x;
    SDL_UpdateTexture(texture_.get(), &texels, first, area_.w * 4);
    SDL_RenderCopy(renderer_, texture_.get(), &texels, &painted);
    for (int row = texels.y; row < texels.y + texels.h; ++row) {
        Uint32* line = pixels_.data() + static_cast<std::size_t>(row) * area_.w + texels.x;
        std::fill(line, line + texels.w, transparent);
    }
    return true;
}

}  // namespace platform::sdl
