#include "ovalstamps.h"

#include <algorithm>
#include <vector>

#include "ovalrows.h"
#include "platform/drawstate.h"

namespace platform::sdl {
namespace {

// A power of two, so that a texel's corner is exact as a texture coordinate.
constexpr int atlassize = 1024;
// Between stamps, so that no renderer's sampling reaches a neighbour.
constexpr int gap = 1;
constexpr Uint8 opaquewhite = 255;
// Wide enough that its middle is far from every other texel.
constexpr int whiteblock = 4;

float texcoord(int texel) {
    return static_cast<float>(texel) / static_cast<float>(atlassize);
}

}  // namespace

SDL_Texture* OvalStamps::atlas() {
    if (atlas_) return atlas_.get();
    atlas_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                   atlassize, atlassize));
    if (!atlas_) return nullptr;
    // Copied texel for pixel: no smoothing may mix the inside with the outside.
    SDL_SetTextureScaleMode(atlas_.get(), SDL_ScaleModeNearest);
    const std::vector<Uint8> white(whiteblock * whiteblock * 4, opaquewhite);
    const SDL_Rect block{0, 0, whiteblock, whiteblock};
    SDL_UpdateTexture(atlas_.get(), &block, white.data(), whiteblock * 4);
    restart();
    return atlas_.get();
}

SDL_Rect OvalStamps::find(int width, int height, DrawBatch& pending) {
    const auto found = stamps_.find({width, height});
    if (found != stamps_.end()) return found->second;
    std::optional<SDL_Rect> where = place(width, height);
    if (!where) {
        pending.flush();
        restart();
        where = place(width, height);  // a stamp is far smaller than the atlas
    }
    draw(*where);
    stamps_[{width, height}] = *where;
    return *where;
}

SDL_FPoint OvalStamps::white() {
    const float middle = texcoord(whiteblock) / 2;
    return {middle, middle};
}

void OvalStamps::restart() {
    stamps_.clear();
    shelf_ = {whiteblock + gap, 0};
    shelfheight_ = whiteblock;
}

std::optional<SDL_Rect> OvalStamps::place(int width, int height) {
    if (shelf_.x + width > atlassize) {
        shelf_ = {0, shelf_.y + shelfheight_ + gap};
        shelfheight_ = 0;
    }
    if (shelf_.y + height > atlassize) return std::nullopt;
    const SDL_Rect where{shelf_.x, shelf_.y, width, height};
    shelf_.x += width + gap;
    shelfheight_ = std::max(shelfheight_, height);
    return where;
}

void OvalStamps::draw(const SDL_Rect& where) {
    // Drawn at the origin: the rows of an oval whose box is whole pixels do
    // not depend on where the box is.
    std::vector<Uint8> rgba(static_cast<std::size_t>(where.w * where.h * 4), 0);
    const PixelRect box{0, 0, where.w, where.h};
    ovalrows(Placement(0, 0, DrawState{}), static_cast<float>(where.w), static_cast<float>(where.h),
             box, [&](int row, int left, int right) {
                 const auto first = rgba.begin() + (row * where.w + left) * 4;
                 std::fill(first, first + (right - left + 1) * 4, opaquewhite);
             });
    SDL_UpdateTexture(atlas_.get(), &where, rgba.data(), where.w * 4);
}

void OvalStamps::addquad(Mesh& mesh, const SDL_Rect& source, int x, int y, SDL_Color color) {
    const int first = static_cast<int>(mesh.vertices.size());
    const auto left = static_cast<float>(x), right = static_cast<float>(x + source.w);
    const auto top = static_cast<float>(y), bottom = static_cast<float>(y + source.h);
    const float u0 = texcoord(source.x), u1 = texcoord(source.x + source.w);
    const float v0 = texcoord(source.y), v1 = texcoord(source.y + source.h);
    mesh.vertices.push_back({{left, top}, color, {u0, v0}});
    mesh.vertices.push_back({{right, top}, color, {u1, v0}});
    mesh.vertices.push_back({{right, bottom}, color, {u1, v1}});
    mesh.vertices.push_back({{left, bottom}, color, {u0, v1}});
    // Two triangles sharing a diagonal: SDL's software renderer copies such a
    // pair as one rectangle.
    mesh.indices.insert(mesh.indices.end(),
                        {first, first + 1, first + 2, first + 2, first + 3, first});
}

}  // namespace platform::sdl
