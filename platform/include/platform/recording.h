/// \file
/// The recording backend, for tests and headless runs.
#pragma once

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "platform/api.h"
#include "platform/backend.h"
#include "platform/drawstate.h"

namespace platform {

/// One recorded call of the drawing layer.
struct Call {
    /// A call of `name` with its numeric arguments, and drawimage's image or
    /// drawtext's text.
    Call(std::string name, std::vector<double> args, const Image* image = nullptr,
         std::string text = {})
        : name(std::move(name)), args(std::move(args)), image(image), text(std::move(text)) {}

    std::string name;              ///< the drawing layer's function, such as "drawoval"
    std::vector<double> args;      ///< its numeric arguments in order, exactly as passed
    const Image* image = nullptr;  ///< drawimage's image
    std::string text;              ///< drawtext's text

    /// Equal when the function, the arguments, the image and the text are.
    bool operator==(const Call&) const = default;
};

/// Prints the call as name(arguments), for test failure messages.
PLATFORM_API std::ostream& operator<<(std::ostream& out, const Call& call);

/// A backend that records every call of the drawing layer with its arguments,
/// in order, and draws nothing. Tests assert the exact calls of a drawing
/// pass with it; headless runs use it to pretend a window of some size.
class PLATFORM_API RecordingBackend : public Backend {
public:
    /// Reports a graphics size of `width` by `height` (0 by 0: no window).
    explicit RecordingBackend(int width = 0, int height = 0);

    /// Every call since construction or the last clear().
    const std::vector<Call>& calls() const { return calls_; }
    /// The draw calls only (drawline, drawoval, drawimage, drawtext).
    std::vector<Call> draws() const;
    /// Forgets the calls recorded so far.
    void clear() { calls_.clear(); }
    /// The drawing state the recorded calls leave, held to its ranges.
    const DrawState& state() const { return state_; }

    void setalpha(float alpha) override;
    void setcolor(int red, int green, int blue) override;
    void setblend(int mode) override;
    void setrotation(float degrees) override;
    void setscale(float x, float y) override;
    void drawline(float x1, float y1, float x2, float y2, int lastpixel) override;
    void drawoval(float x, float y, float width, float height) override;
    void drawimage(const Image& image, float x, float y, int frame) override;
    void drawtext(std::string_view text, float x, float y) override;
    int width() const override { return width_; }
    int height() const override { return height_; }
    void cls() override;
    void flip(int sync) override;
    /// Does nothing: there is no window.
    void pollevents() override {}

private:
    int width_;
    int height_;
    DrawState state_;
    std::vector<Call> calls_;
};

}  // namespace platform
