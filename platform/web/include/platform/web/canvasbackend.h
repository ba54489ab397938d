/// \file
/// The browser's backend of the drawing layer: draws on the page's HTML
/// canvas through its 2D context (canvas.js), and takes the keyboard from
/// the canvas's key events. Opaque ovals are painted as the desktop paints
/// them, into a picture in memory laid over the canvas in one call, so they
/// cover the desktop's pixels.
#pragma once

#include <memory>

#include "platform/drawstate.h"
#include "platform/statekeepingbackend.h"

namespace platform::web {

/// Draws on the canvas element with id "canvas", sized `width` by `height`.
/// Installing it is left to the caller (platform::ScopedBackend).
class CanvasBackend : public StateKeepingBackend {
public:
    CanvasBackend(int width, int height);
    ~CanvasBackend() override;

    void drawline(float x1, float y1, float x2, float y2, int lastpixel) override;
    void drawoval(float x, float y, float width, float height) override;
    void drawimage(const Image& image, float x, float y, int frame) override;
    void drawtext(std::string_view text, float x, float y) override;

    int width() const override { return width_; }
    int height() const override { return height_; }
    void cls() override;
    /// Finishes the frame's drawing; the browser shows it when the frame's
    /// callback returns, at its own refresh (frameloop.h), so `sync` waits for nothing.
    void flip(int sync) override;

    /// Key events reach keyboard() as the page receives them (keyevents.h).
    void pollevents() override {}

private:
    struct Ovals;

    // Hands the state to the canvas when it differs from what the canvas has.
    void sendstate();
    // Lays the opaque ovals painted so far over the canvas: before anything
    // else is drawn, and at the frame's end.
    void layovals();

    int width_;
    int height_;
    DrawState sent_;
    bool anysent_ = false;
    std::unique_ptr<Ovals> ovals_;
};

}  // namespace platform::web
