/// \file
/// The drawing state a backend keeps between the drawing layer's calls, with
/// the ranges the drawing layer holds its values to.
#pragma once

#include "platform/api.h"
#include "platform/graphics.h"

namespace platform {

/// The settings that hold for later draw calls until set again.
struct PLATFORM_API DrawState {
    /// Holds the value to 0..1.
    void setalpha(float value);
    /// Holds each component to 0..255.
    void setcolor(int r, int g, int b);

    /// Equal when every setting is.
    bool operator==(const DrawState&) const = default;

    float alpha = 1.0f;      ///< opacity, 0 to 1
    int red = 255;           ///< colour, red, 0 to 255
    int green = 255;         ///< colour, green, 0 to 255
    int blue = 255;          ///< colour, blue, 0 to 255
    int blend = alphablend;  ///< stored as given; see the blend modes in graphics.h
    float rotation = 0.0f;   ///< degrees, clockwise
    float scalex = 1.0f;     ///< scale factor along x
    float scaley = 1.0f;     ///< scale factor along y
};

}  // namespace platform
