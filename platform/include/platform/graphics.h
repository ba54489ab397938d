// The 2D immediate-mode drawing layer that the engine and the program draw
// through. Every call goes to the current backend (backend.h); while none is
// installed, draw calls do nothing and the graphics size is 0 by 0.
#pragma once

#include <string_view>

#include "platform/image.h"

namespace platform {

// Blend modes: how what is drawn (src, with alpha a) combines with the frame (dst).
inline constexpr int maskblend = 1;   // only pixels with a >= 0.5, replacing dst
inline constexpr int solidblend = 2;  // src replaces dst
inline constexpr int alphablend = 3;  // src * a + dst * (1 - a)
inline constexpr int lightblend = 4;  // src * a + dst
inline constexpr int shadeblend = 5;  // src * dst

// The drawing state: each setting holds for later draw calls until set again.
// Opacity, 0 (invisible) to 1 (opaque); values outside are held to that range.
void setalpha(float alpha);
// Colour of lines, ovals and text, and the factors an image's pixels are
// multiplied by; each component is held to 0..255.
void setcolor(int red, int green, int blue);
// One of the blend modes above; any other value blends as alphablend.
void setblend(int mode);
// Degrees; a positive angle turns clockwise on the window, whose y axis points down.
void setrotation(float degrees);
// Factors applied before the rotation.
void setscale(float x, float y);

// Draw calls, in window pixels. Scale and rotation apply about the point
// passed to each call (a line's first end, an oval's top-left corner, an
// image's position, the text's corner).
// A one-pixel line; with `lastpixel` 1 the pixel at (x2, y2) is plotted too.
void drawline(float x1, float y1, float x2, float y2, int lastpixel);
// A filled ellipse inscribed in the box with top-left corner (x, y); an empty
// box covers no pixel.
void drawoval(float x, float y, float width, float height);
// The image with its handle at (x, y), its pixels multiplied by the colour.
// Images have one frame, 0; other frame numbers draw nothing.
void drawimage(const Image& image, float x, float y, int frame = 0);
// The text in the default font and the current colour, top-left corner at (x, y).
void drawtext(std::string_view text, float x, float y);

// The graphics window's drawing area in pixels; 0 while no window is open.
int graphicswidth();
int graphicsheight();
// Clears the back buffer to black.
void cls();
// Shows the back buffer. With `sync` -1 it then waits for the next frame time
// of the window's refresh-rate schedule (pacing.h); with any other value it
// returns at once.
void flip(int sync);

}  // namespace platform
