/// \file
/// The 2D immediate-mode drawing layer that the engine and programs draw
/// through. Every call goes to the current backend (backend.h); while none is
/// installed, draw calls do nothing and the graphics size is 0 by 0.
///
/// Each setting of the drawing state holds for later draw calls until set
/// again. Draw calls take window pixels; scale and rotation apply about the
/// point passed to each call (a line's first end, an oval's top-left corner,
/// an image's position, the text's corner).
#pragma once

#include <string_view>

#include "platform/api.h"
#include "platform/image.h"

/// The drawing layer: drawing, images, keyboard, clock, frame pacing and random
/// source, with the backend that draws chosen at run time (platform::sdl for a
/// real window).
namespace platform {

/// \name Blend modes
/// How what is drawn (src, with alpha a) combines with the frame (dst).
///@{
inline constexpr int maskblend = 1;   ///< only pixels with a >= 0.5, replacing dst
inline constexpr int solidblend = 2;  ///< src replaces dst
inline constexpr int alphablend = 3;  ///< src * a + dst * (1 - a)
inline constexpr int lightblend = 4;  ///< src * a + dst
inline constexpr int shadeblend = 5;  ///< src * dst
///@}

// The drawing state.
/// Opacity, 0 (invisible) to 1 (opaque); values outside are held to that range.
PLATFORM_API void setalpha(float alpha);
/// Colour of lines, ovals and text, and the factors an image's pixels are
/// multiplied by; each component is held to 0..255.
PLATFORM_API void setcolor(int red, int green, int blue);
/// One of the blend modes, maskblend to shadeblend; any other value blends as
/// alphablend.
PLATFORM_API void setblend(int mode);
/// Degrees; a positive angle turns clockwise on the window, whose y axis points down.
PLATFORM_API void setrotation(float degrees);
/// Factors applied before the rotation.
PLATFORM_API void setscale(float x, float y);

// Draw calls, in window pixels.
/// A one-pixel line; with `lastpixel` 1 the pixel at (x2, y2) is plotted too.
PLATFORM_API void drawline(float x1, float y1, float x2, float y2, int lastpixel);
/// A filled ellipse inscribed in the box with top-left corner (x, y); an empty
/// box covers no pixel.
PLATFORM_API void drawoval(float x, float y, float width, float height);
/// The image with its handle at (x, y), its pixels multiplied by the colour.
/// Images have one frame, 0; other frame numbers draw nothing.
PLATFORM_API void drawimage(const Image& image, float x, float y, int frame = 0);
/// The text in the default font and the current colour, top-left corner at (x, y).
PLATFORM_API void drawtext(std::string_view text, float x, float y);

/// The graphics window's drawing area's width in pixels; 0 while no window is open.
PLATFORM_API int graphicswidth();
/// The graphics window's drawing area's height in pixels; 0 while no window is open.
PLATFORM_API int graphicsheight();
/// Clears the back buffer to black.
PLATFORM_API void cls();
/// Shows the back buffer. With `sync` -1 it then waits for the next frame time
/// of the window's refresh-rate schedule (pacing.h); with any other value it
/// returns at once.
PLATFORM_API void flip(int sync);

}  // namespace platform
