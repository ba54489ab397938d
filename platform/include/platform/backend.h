/// \file
/// The interface behind the drawing layer's functions, and the choice of the
/// backend they go to. Implementations: platform::sdl::RendererBackend draws
/// on an SDL renderer, a window's or one in memory; platform::web::CanvasBackend
/// draws on the browser page's canvas; RecordingBackend (recording.h) records
/// the calls for tests and headless runs. The two that draw keep the drawing
/// state through StateKeepingBackend (statekeepingbackend.h).
#pragma once

#include <string_view>

#include "platform/api.h"
#include "platform/image.h"

namespace platform {

/// Where the drawing layer's calls go. Each function of graphics.h calls the
/// member of the same name on the current backend, with the arguments as the
/// caller passed them (graphicswidth and graphicsheight call width and
/// height); keydown and keyhit (keyboard.h) call pollevents first. An
/// application can implement its own.
class PLATFORM_API Backend {
public:
    virtual ~Backend() = default;

    /// Opacity, as passed to platform::setalpha.
    virtual void setalpha(float alpha) = 0;
    /// Colour, as passed to platform::setcolor.
    virtual void setcolor(int red, int green, int blue) = 0;
    /// Blend mode, as passed to platform::setblend.
    virtual void setblend(int mode) = 0;
    /// Rotation in degrees, as passed to platform::setrotation.
    virtual void setrotation(float degrees) = 0;
    /// Scale factors, as passed to platform::setscale.
    virtual void setscale(float x, float y) = 0;

    /// Draws a line (platform::drawline).
    virtual void drawline(float x1, float y1, float x2, float y2, int lastpixel) = 0;
    /// Draws a filled ellipse (platform::drawoval).
    virtual void drawoval(float x, float y, float width, float height) = 0;
    /// Draws an image (platform::drawimage).
    virtual void drawimage(const Image& image, float x, float y, int frame) = 0;
    /// Draws text (platform::drawtext).
    virtual void drawtext(std::string_view text, float x, float y) = 0;

    /// The drawing area's width in pixels; 0 for no window.
    virtual int width() const = 0;
    /// The drawing area's height in pixels; 0 for no window.
    virtual int height() const = 0;
    /// Clears the back buffer to black (platform::cls).
    virtual void cls() = 0;
    /// Shows the back buffer (platform::flip).
    virtual void flip(int sync) = 0;

    /// Feeds the window's pending events to keyboard() (keyboard.h); nothing
    /// where events reach it as they come (the browser's).
    virtual void pollevents() = 0;
};

/// The backend the drawing layer's functions go to; nullptr for none.
PLATFORM_API Backend* currentbackend();
/// Makes `backend` the current one; nullptr for none. The caller keeps it alive.
PLATFORM_API void setbackend(Backend* backend);

/// Installs a backend for its own lifetime, then puts back the one before.
class PLATFORM_API ScopedBackend {
public:
    /// Makes `backend` the current one.
    explicit ScopedBackend(Backend& backend);
    /// Puts back the backend that was current before.
    ~ScopedBackend();
    ScopedBackend(const ScopedBackend&) = delete;
    ScopedBackend& operator=(const ScopedBackend&) = delete;

private:
    Backend* previous_;
};

}  // namespace platform
