/// \file
/// The drawing layer's backend on an SDL renderer.
#pragma once

#include <memory>

#include "platform/api.h"
#include "platform/bandrunner.h"
#include "platform/clock.h"
#include "platform/drawstate.h"
#include "platform/pacing.h"
#include "platform/statekeepingbackend.h"

struct SDL_Renderer;
struct SDL_Rect;

namespace platform::sdl {

class TextureCache;
class TextImages;
class DrawBatch;
class OvalStamps;
class StateMemo;

/// How a backend fills ovals. Both cover the same pixels with the same colours.
enum class OvalFill {
    /// Every oval as triangles, one run of pixels to each row.
    triangles,
    /// Ovals copied from textures wherever a copy gives the triangles' pixels,
    /// at about the cost of copying their pixels. Opaque ovals (maskblend, or
    /// alpha 1 in solidblend or alphablend) are painted into a picture of the
    /// output, copied over the frame once per run of them, from the 65th of a
    /// run on; a run starts again at each image, text, clear and present.
    /// Others that are neither turned nor scaled, whose box is whole pixels
    /// and at most 64 pixels each way, are copied from a texture holding their
    /// shape; the rest stay triangles. So do all in solidblend below
    /// alpha 1, and on SDL's software renderer those in alphablend below
    /// alpha 1 (its copies round that blend another way).
    copies,
};

/// The drawing layer's backend on an SDL renderer: a window's, or a software
/// renderer on a surface in memory. Lines and ovals are held back and drawn in
/// batches, before anything that must come after them: an image, text, a
/// clear, a present, and the backend's end.
class PLATFORM_API RendererBackend final : public StateKeepingBackend {
public:
    /// Draws with `renderer`, which must outlive the backend; flip(-1) paces
    /// to `hertz` frames per second on `clock`.
    RendererBackend(SDL_Renderer* renderer, int hertz, Clock& clock,
                    OvalFill ovalfill = OvalFill::copies);
    /// Draws what is held back.
    ~RendererBackend() override;

    /// How later ovals are filled.
    void setovalfill(OvalFill fill) { ovalfill_ = fill; }
    /// Threads to paint the opaque ovals' rows on, a band of rows to each,
    /// with the same pixels as on the drawing thread alone; null for that.
    /// The runner must outlive the backend, or be unset first.
    void setbandrunner(BandRunner* runner);

    /// Draws the lines and ovals held back. Call it before reading the
    /// renderer's pixels or drawing on the renderer other than through the
    /// backend.
    void flush();
    /// The SDL calls that drew or presented so far: one per batch of lines or
    /// ovals, image, clear and present.
    long drawcalls() const;

    void drawline(float x1, float y1, float x2, float y2, int lastpixel) override;
    void drawoval(float x, float y, float width, float height) override;
    void drawimage(const Image& image, float x, float y, int frame) override;
    void drawtext(std::string_view text, float x, float y) override;
    int width() const override;
    int height() const override;
    void cls() override;
    void flip(int sync) override;
    /// Feeds the application's pending SDL events to keyboard().
    void pollevents() override;

private:
    // The whole output, where shapes are clipped: asked of SDL again at each
    // flush and each batch of events, which is when a window's size changes.
    void measurearea();
    SDL_Rect area() const;

    SDL_Renderer* renderer_;
    FramePacer pacer_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextImages> text_;  // after textures_: goes first, forgetting its textures
    std::unique_ptr<DrawBatch> batch_;
    std::unique_ptr<OvalStamps> stamps_;  // goes before batch_, which the destructor empties
    std::unique_ptr<StateMemo> memo_;
    int areawidth_ = 0, areaheight_ = 0;
    OvalFill ovalfill_;
    bool software_;        // SDL's software renderer
    long othercalls_ = 0;  // draw calls made outside the batch
};

}  // namespace platform::sdl
