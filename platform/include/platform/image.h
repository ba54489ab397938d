/// \file
/// Images of the drawing layer: RGBA pixels in memory with a handle, the point
/// of the image placed at the position passed to drawimage.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/api.h"

namespace platform {

/// RGBA pixels with a handle. A backend makes its own copy (a texture, say) at
/// first use and finds it again by id(), so an image's pixels never change
/// once it is made.
class PLATFORM_API Image {
public:
    /// `rgba` holds width * height pixels of 4 bytes (red, green, blue,
    /// alpha), row by row from the top; throws std::invalid_argument when the
    /// sizes disagree. The handle is the centre when automidhandle is on,
    /// else the top-left corner.
    Image(int width, int height, std::vector<std::uint8_t> rgba);
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    /// Width in pixels.
    int width() const { return width_; }
    /// Height in pixels.
    int height() const { return height_; }
    /// The pixels, 4 bytes each (red, green, blue, alpha), row by row from the top.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    /// The handle's x, in image pixels from the left edge.
    float handlex() const { return handlex_; }
    /// The handle's y, in image pixels from the top edge.
    float handley() const { return handley_; }
    /// Moves the handle, in image pixels from the top-left corner.
    void sethandle(float x, float y);

    /// Different for every image the program makes.
    std::uint64_t id() const { return id_; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    float handlex_ = 0.0f;
    float handley_ = 0.0f;
    std::uint64_t id_;
};

/// Images made while this is on get their handle at their centre (half their
/// width, half their height). Off at program start.
PLATFORM_API void automidhandle(bool on);

}  // namespace platform
