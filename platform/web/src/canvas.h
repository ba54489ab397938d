// The canvas's side of the backend, written in JavaScript (canvas.js) and
// linked in as an emscripten library.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {
void canvas_open(int width, int height);
void canvas_state(float alpha, int red, int green, int blue, int blend, float rotation,
                  float scalex, float scaley);
void canvas_line(float x1, float y1, float x2, float y2, int lastpixel);
void canvas_oval(float x, float y, float width, float height);
// The image is made on the canvas's side the first time its id comes.
void canvas_image(double id, int width, int height, const std::uint8_t* rgba, float handlex,
                  float handley, float x, float y);
void canvas_text(const char* text, std::size_t length, float x, float y);
// Lays the rectangle from (x, y), w by h, of a picture of the whole canvas
// over it: `rgba` holds width by height pixels, each opaque or transparent.
void canvas_picture(const std::uint32_t* rgba, int width, int height, int x, int y, int w, int h);
void canvas_cls();
}
