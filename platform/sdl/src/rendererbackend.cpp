/*
 * Carries out the drawing layer's calls on one SDL renderer. Lines and ovals are mostly gathered
 * in a batch, with the blend mode and colour of the state at the call; images are copied at once,
 * so the batch is flushed before each to keep the order of drawing. Clearing, presenting and
 * destruction flush it too. The output's size is held between measurements, taken anew by flush
 * and pollevents, and is passed on with each line and oval drawn.
 */
#include "platform/sdl/rendererbackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "blending.h"
#include "drawbatch.h"
#include "linepixels.h"
#include "ovalmesh.h"
#include "ovalroute.h"
#include "ovalstamps.h"
#include "placement.h"
#include "platform/keyboard.h"
#include "platform/sdl/events.h"
#include "statememo.h"
#include "textimages.h"
#include "texturecache.h"

namespace platform::sdl {
namespace {

SDL_Color shapecolor(const DrawState& state, const Blending& blend) {
    return {static_cast<Uint8>(state.red), static_cast<Uint8>(state.green),
            static_cast<Uint8>(state.blue), blend.alpha};
}

// The comparisons are strict, so a box that only touches an edge is outside: with an output 640
// wide, both a box starting at x = 640 and one 10 wide at x = -10 are left out.
bool overlaps(const SDL_FRect& box, const SDL_Rect& clip) {
    return box.x < static_cast<float>(clip.x + clip.w) &&
           box.x + box.w > static_cast<float>(clip.x) &&
           box.y < static_cast<float>(clip.y + clip.h) &&
           box.y + box.h > static_cast<float>(clip.y);
}

// When SDL cannot describe the renderer it counts as not software; `info` is filled only on
// success, so its flags must be tested second.
bool issoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

// The text images keep a reference to the texture cache and call it from their destructor, so the
// cache has to be made before them and outlive them.
RendererBackend::RendererBackend(SDL_Renderer* renderer, int hertz, Clock& clock, OvalFill ovalfill)
    : renderer_(renderer),
      pacer_(clock, hertz),
      textures_(std::make_unique<TextureCache>(renderer)),
      text_(std::make_unique<TextImages>(*textures_)),
      batch_(std::make_unique<DrawBatch>(renderer)),
      stamps_(std::make_unique<OvalStamps>(renderer)),
      memo_(std::make_unique<StateMemo>()),
      ovalfill_(ovalfill),
      software_(issoftware(renderer)) {
    // A line or oval may be drawn before the first flush or pollevents, and needs the output's
    // size by then.
    measurearea();
}

RendererBackend::~RendererBackend() {
    // Shapes still gathered are drawn here, so the renderer must outlive the backend; Window
    // destroys the two in that order.
    flush();
}

void RendererBackend::flush() {
    batch_->flush();
    measurearea();
}

void RendererBackend::setbandrunner(BandRunner* runner) {
    batch_->setbandrunner(runner);
}

// The batch counts its own calls; othercalls_ adds the image copies, clears and presents made here
// without it.
long RendererBackend::drawcalls() const {
    return batch_->calls() + othercalls_;
}

void RendererBackend::drawline(float x1, float y1, float x2, float y2, int lastpixel) {
    const Blending& blend = memo_->blend(state());
    if (blend.drawsnothing()) return;
    // Only the far end is placed, as the start is the anchor, which scale and turn leave alone. A
    // line from (10, 10) to (20, 10) with scalex 2 and no rotation ends at (30, 10).
    const OutputPoint end = Placement(x1, y1, state().scalex, state().scaley, memo_->turn(state()))
                                .place(x2 - x1, y2 - y1);
    addlinepixels(batch_->points(blend.mode, shapecolor(state(), blend)), x1, y1, end.x, end.y,
                  lastpixel == 1, area());
}

void RendererBackend::drawoval(float x, float y, float width, float height) {
    const Blending& blend = memo_->blend(state());
    if (blend.drawsnothing()) return;
    const Placement placement(x, y, state().scalex, state().scaley, memo_->turn(state()));
    const SDL_Color color = shapecolor(state(), blend);
    const SDL_Rect clip = area();
    OvalCase oval{.fill = ovalfill_,
                  .blend = blend,
                  .software = software_,
                  .inlayer = batch_->inlayer(),
                  .opaqueovals = batch_->opaqueovals(),
                  .box = {x, y, width, height},
                  .rotation = state().rotation,
                  .scalex = state().scalex,
                  .scaley = state().scaley};
    // The route is asked for again after each failure, with the failure noted in the case. The
    // layer is tried before the atlas, since the route that replaces it may itself need the atlas.
    // Once layerfailed is set, ovalroute must not answer layercopy, because the switch uses
    // `layer` without another test.
    OvalDraw draw = ovalroute(oval);
    OvalLayer* layer = nullptr;
    if (draw.route == OvalRoute::layercopy && !(layer = batch_->layer(clip))) {
        oval.layerfailed = true;
        draw = ovalroute(oval);
    }
    SDL_Texture* atlas = nullptr;
    if (fromatlas(draw.route) && !(atlas = stamps_->atlas())) {
        oval.atlasfailed = true;
        draw = ovalroute(oval);
    }
    switch (draw.route) {
        case OvalRoute::layercopy:
            layer->paint(placement, width, height, color);
            // Leaves the function rather than the switch, so an oval painted on the layer does not
            // reach countopaque.
            return;
        case OvalRoute::stampcopy:
            // Within the output, every value is a small whole number; outside
            // it there is no pixel to draw.
            if (overlaps(oval.box, clip)) {
                // The stamp is found before the mesh is asked for: a full atlas makes find draw
                // what the batch holds, and this quad has to be added after that.
                const SDL_Rect source =
                    stamps_->find(static_cast<int>(width), static_cast<int>(height), *batch_);
                OvalStamps::addquad(batch_->triangles(draw.mode, atlas), source,
                                    static_cast<int>(x), static_cast<int>(y), color);
            }
            break;
        case OvalRoute::tintedtriangles:
            addoval(batch_->triangles(draw.mode, atlas), placement, width, height, color, clip,
                    OvalStamps::white());
            break;
        case OvalRoute::triangles:
            addoval(batch_->triangles(draw.mode), placement, width, height, color, clip);
            break;
    }
    // Reached by each route but the layer's, also for a stamp that was skipped because it lies
    // outside the output.
    if (blend.opaque()) batch_->countopaque();
}

void RendererBackend::drawimage(const Image& image, float x, float y, int frame) {
    if (frame != 0) return;
    const Blending& blend = memo_->blend(state());
    if (blend.drawsnothing()) return;
    SDL_Texture* texture =
        blend.masked() ? textures_->masked(image, blend.threshold) : textures_->plain(image);
    if (!texture) return;
    // The cache hands out the same texture each time the image is drawn, so mode, alpha and colour
    // are set again here; otherwise the values of the last draw would still hold.
    SDL_SetTextureBlendMode(texture, blend.mode);
    SDL_SetTextureAlphaMod(texture, blend.alpha);
    SDL_SetTextureColorMod(texture, static_cast<Uint8>(state().red),
                           static_cast<Uint8>(state().green), static_cast<Uint8>(state().blue));
    // Scaled about the handle, a negative factor mirroring the image; then
    // turned about the handle, which SDL does after mirroring within the
    // destination rectangle.
    const float left = x - image.handlex() * state().scalex;
    const float right = x + (static_cast<float>(image.width()) - image.handlex()) * state().scalex;
    const float top = y - image.handley() * state().scaley;
    const float bottom =
        y + (static_cast<float>(image.height()) - image.handley()) * state().scaley;
    // SDL takes no negative sizes for mirroring, so the edges are put in order and the flip is
    // passed apart. An image 40 wide with its handle at 10, drawn at x = 100 with scalex -1, has
    // left = 110 and right = 70, which gives a destination from 70, 40 wide.
    const SDL_FRect destination{std::min(left, right), std::min(top, bottom),
                                std::fabs(right - left), std::fabs(bottom - top)};
    // SDL wants the centre of the turn relative to the destination's corner; in the example above
    // that is 100 - 70 = 30.
    const SDL_FPoint handle{x - destination.x, y - destination.y};
    const int mirror = (state().scalex < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) |
                       (state().scaley < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    // Shapes gathered earlier must reach the renderer first, or they would cover this image.
    flush();
    SDL_RenderCopyExF(renderer_, texture, nullptr, &destination, state().rotation, &handle,
                      static_cast<SDL_RendererFlip>(mirror));
    ++othercalls_;
}

// On the nearest whole pixel: an accelerated renderer samples a text half a
// pixel off unevenly, so some of its glyphs would lose their stems.
void RendererBackend::drawtext(std::string_view text, float x, float y) {
    if (const Image* image = text_->image(text)) {
        drawimage(*image, std::round(x), std::round(y), 0);
    }
}

SDL_Rect RendererBackend::area() const {
    return {0, 0, areawidth_, areaheight_};
}

void RendererBackend::measurearea() {
    SDL_GetRendererOutputSize(renderer_, &areawidth_, &areaheight_);
}

// Asks SDL each time instead of reading the held area, so a new size shows even before the area is
// measured again.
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
    // Drawn before the clear, which then wipes it; left in the batch, it would appear on top of
    // the cleared output.
    flush();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    ++othercalls_;
}

void RendererBackend::flip(int sync) {
    flush();
    SDL_RenderPresent(renderer_);
    ++othercalls_;
    // Only -1 waits for the pacer; with another value flip returns once SDL has presented.
    if (sync == -1) pacer_.pace();
}

void RendererBackend::pollevents() {
    processevents(keyboard());
    // Measured after the events are handled, as one of them may have come with a new window size.
    measurearea();
}

}  // namespace platform::sdl
