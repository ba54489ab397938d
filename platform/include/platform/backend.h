// The interface behind the drawing layer's functions, and the choice of the
// backend they go to. Implementations: platform::sdl::RendererBackend draws
// for real, RecordingBackend (recording.h) records the calls for tests and
// headless runs.
#pragma once

#include <string_view>

#include "platform/image.h"

namespace platform {

class Backend {
public:
    virtual ~Backend() = default;

    // The drawing state, with the arguments as the caller passed them.
    virtual void setalpha(float alpha) = 0;
    virtual void setcolor(int red, int green, int blue) = 0;
    virtual void setblend(int mode) = 0;
    virtual void setrotation(float degrees) = 0;
    virtual void setscale(float x, float y) = 0;

    virtual void drawline(float x1, float y1, float x2, float y2, int lastpixel) = 0;
    virtual void drawoval(float x, float y, float width, float height) = 0;
    virtual void drawimage(const Image& image, float x, float y, int frame) = 0;
    virtual void drawtext(std::string_view text, float x, float y) = 0;

    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void cls() = 0;
    virtual void flip(int sync) = 0;

    // Feeds the window's pending events to keyboard() (keyboard.h).
    virtual void pollevents() = 0;
};

// The backend the drawing layer's functions go to; nullptr for none.
Backend* currentbackend();
void setbackend(Backend* backend);

// Installs a backend for its own lifetime, then puts back the one before.
class ScopedBackend {
public:
    explicit ScopedBackend(Backend& backend);
    ~ScopedBackend();
    ScopedBackend(const ScopedBackend&) = delete;
    ScopedBackend& operator=(const ScopedBackend&) = delete;

private:
    Backend* previous_;
};

}  // namespace platform
