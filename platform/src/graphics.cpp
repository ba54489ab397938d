/*
 * Forwards the program's drawing calls to one current backend. With none set, drawing does nothing
 * and the sizes read 0. The backend is borrowed, so it has to be replaced here before it is
 * destroyed.
 */
#include "platform/graphics.h"

#include "platform/backend.h"

namespace platform {
namespace {
Backend* current = nullptr;
}  // namespace

Backend* currentbackend() {
    return current;
}
void setbackend(Backend* backend) {
    current = backend;
}

// Scopes may nest, each remembering the backend it replaced, so they must end in the reverse order
// of their start.
ScopedBackend::ScopedBackend(Backend& backend) : previous_(current) {
    current = &backend;
}
ScopedBackend::~ScopedBackend() {
    current = previous_;
}

// Like the other state setters, this keeps nothing itself: a value set while there is no backend
// is lost, not saved for the next one.
void setalpha(float alpha) {
    if (current) current->setalpha(alpha);
}

void setcolor(int red, int green, int blue) {
    if (current) current->setcolor(red, green, blue);
}

void setblend(int mode) {
    if (current) current->setblend(mode);
}

void setrotation(float degrees) {
    if (current) current->setrotation(degrees);
}

void setscale(float x, float y) {
    if (current) current->setscale(x, y);
}

void drawline(float x1, float y1, float x2, float y2, int lastpixel) {
    if (current) current->drawline(x1, y1, x2, y2, lastpixel);
}

void drawoval(float x, float y, float width, float height) {
    if (current) current->drawoval(x, y, width, height);
}

void drawimage(const Image& image, float x, float y, int frame) {
    if (current) current->drawimage(image, x, y, frame);
}

void drawtext(std::string_view text, float x, float y) {
    if (current) current->drawtext(text, x, y);
}

int graphicswidth() {
    return current ? current->width() : 0;
}
int graphicsheight() {
    return current ? current->height() : 0;
}

void cls() {
    if (current) current->cls();
}

void flip(int sync) {
    if (current) current->flip(sync);
}

}  // namespace platform
