#include "platform/sdl/rendererbackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "blending.h"
#include "drawbatch.h"
#include "linepixels.h"
#include "ovalmesh.h"
#include "placement.h"
#include "platform/keyboard.h"
#include "platform/sdl/events.h"
#include "textimages.h"
#include "texturecache.h"

namespace platform::sdl {
namespace {

SDL_Color shapecolor(const DrawState& state, const Blending& blend) {
    return {static_cast<Uint8>(state.red), static_cast<Uint8>(state.green),
            static_cast<Uint8>(state.blue), blend.alpha};
}

}  // namespace

RendererBackend::RendererBackend(SDL_Renderer* renderer, int hertz, Clock& clock)
    : renderer_(renderer),
      pacer_(clock, hertz),
      textures_(std::make_unique<TextureCache>(renderer)),
      text_(std::make_unique<TextImages>(*textures_)),
      batch_(std::make_unique<DrawBatch>(renderer)) {}

RendererBackend::~RendererBackend() {
    flush();
}

void RendererBackend::flush() {
    batch_->flush();
}

long RendererBackend::drawcalls() const {
    return batch_->calls() + othercalls_;
}

void RendererBackend::setalpha(float alpha) {
    state_.setalpha(alpha);
}
void RendererBackend::setcolor(int red, int green, int blue) {
    state_.setcolor(red, green, blue);
}
void RendererBackend::setblend(int mode) {
    state_.blend = mode;
}
void RendererBackend::setrotation(float degrees) {
    state_.rotation = degrees;
}
void RendererBackend::setscale(float x, float y) {
    state_.scalex = x;
    state_.scaley = y;
}

void RendererBackend::drawline(float x1, float y1, float x2, float y2, int lastpixel) {
    const Blending blend = blending(state_.blend, state_.alpha);
    if (blend.drawsnothing()) return;
    const SDL_FPoint end = Placement(x1, y1, state_).place(x2 - x1, y2 - y1);
    addlinepixels(batch_->points(blend.mode, shapecolor(state_, blend)), x1, y1, end.x, end.y,
                  lastpixel == 1, area());
}

void RendererBackend::drawoval(float x, float y, float width, float height) {
    const Blending blend = blending(state_.blend, state_.alpha);
    if (blend.drawsnothing()) return;
    addoval(batch_->triangles(blend.mode), Placement(x, y, state_), width, height,
            shapecolor(state_, blend), area());
}

void RendererBackend::drawimage(const Image& image, float x, float y, int frame) {
    if (frame != 0) return;
    const Blending blend = blending(state_.blend, state_.alpha);
    if (blend.drawsnothing()) return;
    SDL_Texture* texture =
        blend.masked() ? textures_->masked(image, blend.threshold) : textures_->plain(image);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, blend.mode);
    SDL_SetTextureAlphaMod(texture, blend.alpha);
    SDL_SetTextureColorMod(texture, static_cast<Uint8>(state_.red),
                           static_cast<Uint8>(state_.green), static_cast<Uint8>(state_.blue));
    // Scaled about the handle, a negative factor mirroring the image; then
    // turned about the handle, which SDL does after mirroring within the
    // destination rectangle.
    const float left = x - image.handlex() * state_.scalex;
    const float right = x + (static_cast<float>(image.width()) - image.handlex()) * state_.scalex;
    const float top = y - image.handley() * state_.scaley;
    const float bottom = y + (static_cast<float>(image.height()) - image.handley()) * state_.scaley;
    const SDL_FRect destination{std::min(left, right), std::min(top, bottom),
                                std::fabs(right - left), std::fabs(bottom - top)};
    const SDL_FPoint handle{x - destination.x, y - destination.y};
    const int mirror = (state_.scalex < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) |
                       (state_.scaley < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    flush();
    SDL_RenderCopyExF(renderer_, texture, nullptr, &destination, state_.rotation, &handle,
                      static_cast<SDL_RendererFlip>(mirror));
    ++othercalls_;
}

void RendererBackend::drawtext(std::string_view text, float x, float y) {
    if (const Image* image = text_->image(text)) drawimage(*image, x, y, 0);
}

SDL_Rect RendererBackend::area() const {
    SDL_Rect area{0, 0, 0, 0};
    SDL_GetRendererOutputSize(renderer_, &area.w, &area.h);
    return area;
}

int RendererBackend::width() const {
    int width = 0;
    SDL_GetRendererOutputSize(renderer_, &width, nullptr);
    return width;
}

int RendererBackend::height() const {
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, nullptr, &height);
    return height;
}

void RendererBackend::cls() {
    flush();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    ++othercalls_;
}

void RendererBackend::flip(int sync) {
    flush();
    SDL_RenderPresent(renderer_);
    ++othercalls_;
    if (sync == -1) pacer_.pace();
}

void RendererBackend::pollevents() {
    processevents(keyboard());
}

}  // namespace platform::sdl
