#include "platform/web/canvasbackend.h"

#include <cstdint>
#include <optional>

#include "canvas.h"
#include "ovalpicture.h"
#include "placement.h"
#include "platform/graphics.h"

namespace platform::web {
namespace {

// Whether an oval drawn in this state replaces every pixel it covers, as
// canvas.js draws the blend modes: a mask at half its alpha or more, a solid
// one, or a blend at an alpha that comes to a whole byte.
bool opaque(const DrawState& state) {
    switch (state.blend) {
        case maskblend:
            return state.alpha >= 0.5f;
        case solidblend:
            return true;
        case lightblend:
        case shadeblend:
            return false;
        default:  // alphablend, and any other mode as it
            return state.alpha >= 254.5f / 255.0f;
    }
}

// The canvas's pixels are bytes red, green, blue and alpha: little-endian,
// that is alpha in the top byte.
uint32_t texel(const DrawState& state) {
    constexpr uint32_t alpha = 0xFFu << 24;
    return alpha | static_cast<uint32_t>(state.blue & 0xFF) << 16 |
           static_cast<uint32_t>(state.green & 0xFF) << 8 | static_cast<uint32_t>(state.red & 0xFF);
}

}  // namespace

struct CanvasBackend::Ovals {
    OvalPicture picture;
    TurnMemo turns;
};

CanvasBackend::CanvasBackend(int width, int height)
    : width_(width), height_(height), ovals_(std::make_unique<Ovals>()) {
    canvas_open(width, height);
    ovals_->picture.resize({0, 0, width, height});
}

CanvasBackend::~CanvasBackend() = default;

void CanvasBackend::sendstate() {
    if (anysent_ && state() == sent_) return;
    canvas_state(state().alpha, state().red, state().green, state().blue, state().blend,
                 state().rotation, state().scalex, state().scaley);
    sent_ = state();
    anysent_ = true;
}

void CanvasBackend::layovals() {
    OvalPicture& picture = ovals_->picture;
    const std::optional<PixelRect> painted = picture.paint();
    if (!painted) return;
    canvas_picture(picture.pixels(), width_, height_, painted->x, painted->y, painted->w,
                   painted->h);
    picture.clear(*painted);
}

void CanvasBackend::drawline(float x1, float y1, float x2, float y2, int lastpixel) {
    layovals();
    sendstate();
    canvas_line(x1, y1, x2, y2, lastpixel);
}

void CanvasBackend::drawoval(float x, float y, float width, float height) {
    if (opaque(state())) {
        const Placement placement(x, y, state().scalex, state().scaley,
                                  ovals_->turns.of(state().rotation));
        ovals_->picture.keep(placement, width, height, texel(state()));
        return;
    }
    layovals();
    sendstate();
    canvas_oval(x, y, width, height);
}

void CanvasBackend::drawimage(const Image& image, float x, float y, int frame) {
    if (frame != 0) return;  // images have one frame
    layovals();
    sendstate();
    // Ids count up from 1 and stay far below 2^53, so a double holds them exactly.
    canvas_image(static_cast<double>(image.id()), image.width(), image.height(),
                 image.pixels().data(), image.handlex(), image.handley(), x, y);
}

void CanvasBackend::drawtext(std::string_view text, float x, float y) {
    layovals();
    sendstate();
    canvas_text(text.data(), text.size(), x, y);
}

void CanvasBackend::cls() {
    layovals();
    canvas_cls();
}

void CanvasBackend::flip(int) {
    layovals();
}

}  // namespace platform::web
