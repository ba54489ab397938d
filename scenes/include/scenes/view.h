// Where a scene's world appears in the window.
#pragma once

#include <cstdint>

namespace scenes {

// A box of the world (world units).
struct Box {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

// Centres the box in a window of `width` by `height` pixels, zoomed out as
// far as it needs to fit whole, never zoomed in. Call after resetworld.
void fitview(const Box& box, int32_t width, int32_t height);

struct WindowPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// The window point of a world point under the engine's view offset and
// zoom, in floating point, for a scene's own marks over the world.
WindowPoint towindow(float x, float y);
// The world point under a window point: the inverse of towindow.
WindowPoint toworld(float x, float y);

}  // namespace scenes
