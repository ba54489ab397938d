#include "platform/web/canvasbackend.h"

#include "canvas.h"

namespace platform::web {

CanvasBackend::CanvasBackend(int width, int height) : width_(width), height_(height) {
    canvas_open(width, height);
}

void CanvasBackend::sendstate() {
    if (anysent_ && state() == sent_) return;
    canvas_state(state().alpha, state().red, state().green, state().blue, state().blend,
                 state().rotation, state().scalex, state().scaley);
    sent_ = state();
    anysent_ = true;
}

void CanvasBackend::drawline(float x1, float y1, float x2, float y2, int lastpixel) {
    sendstate();
    canvas_line(x1, y1, x2, y2, lastpixel);
}

void CanvasBackend::drawoval(float x, float y, float width, float height) {
    sendstate();
    canvas_oval(x, y, width, height);
}

void CanvasBackend::drawimage(const Image& image, float x, float y, int frame) {
    if (frame != 0) return;  // images have one frame
    sendstate();
    // Ids count up from 1 and stay far below 2^53, so a double holds them exactly.
    canvas_image(static_cast<double>(image.id()), image.width(), image.height(),
                 image.pixels().data(), image.handlex(), image.handley(), x, y);
}

void CanvasBackend::drawtext(std::string_view text, float x, float y) {
    sendstate();
    canvas_text(text.data(), text.size(), x, y);
}

void CanvasBackend::cls() {
    canvas_cls();
}

void CanvasBackend::flip(int) {
    canvas_flip();
}

}  // namespace platform::web
