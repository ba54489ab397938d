// Opaque ovals of every kind the drawing layer paints in one picture, drawn
// through the layer's API on whatever backend is installed: the desktop's
// and the browser's pictures of them are compared pixel for pixel.
#pragma once

#include <platform/graphics.h>

namespace ovalpattern {

inline constexpr int width = 480;
inline constexpr int height = 320;

// Overlapping, in many sizes, on whole pixels and off them, turned and
// scaled, and in the three blend modes that draw an oval opaque; some
// reach past the edges.
inline void draw() {
    platform::setblend(platform::alphablend);
    platform::setalpha(1.0f);
    // Every box from 1 by 1 to 40 by 40 on a diagonal, on whole pixels, and
    // their neighbours a third of a pixel off.
    for (int size = 1; size <= 40; ++size) {
        platform::setcolor(40 + size * 5, 255 - size * 5, 128);
        const auto x = static_cast<float>((size * size) % 440);
        const auto y = static_cast<float>(size * 7 - 20);
        platform::drawoval(x, y, static_cast<float>(size), static_cast<float>(size + size % 3));
        platform::drawoval(x + 10.33f, y + 0.67f, size * 0.9f, size * 1.1f);
    }
    // A crowd of small ones, each over the last.
    for (int i = 0; i < 400; ++i) {
        platform::setcolor((i * 37) % 256, (i * 91) % 256, (i * 53) % 256);
        const float x = static_cast<float>((i * 149) % 500) - 10.0f + (i % 4) * 0.25f;
        const float y = static_cast<float>((i * 83) % 340) - 10.0f + (i % 5) * 0.2f;
        platform::drawoval(x, y, 6.0f + i % 9, 6.0f + i % 7);
    }
    // Turned and scaled, past the largest kept size too.
    platform::setblend(platform::solidblend);
    for (int i = 0; i < 12; ++i) {
        platform::setcolor(255, 20 * i, 255 - 20 * i);
        platform::setrotation(static_cast<float>(i * 31));
        platform::setscale(1.0f + i * 0.1f, 1.0f - i * 0.05f);
        platform::drawoval(60.0f + i * 33.0f, 230.0f + (i % 3) * 20.0f, 20.0f + i * 6.0f,
                           12.0f + i * 2.0f);
    }
    platform::setrotation(0.0f);
    platform::setscale(1.0f, 1.0f);
    // Masked at half its alpha or more: drawn whole.
    platform::setblend(platform::maskblend);
    platform::setalpha(0.75f);
    platform::setcolor(250, 250, 250);
    platform::drawoval(380.5f, 200.25f, 90.0f, 70.0f);
    platform::setblend(platform::alphablend);
    platform::setalpha(1.0f);
}

}  // namespace ovalpattern
