// Where a scene's world appears in the window.
#pragma once

#include <cstdint>
#include <string_view>

namespace scenes {

// A box of the world (world units).
struct Box {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

// Centres the box in the part of the window from (0, 0) to (width, height)
// pixels, zoomed out as far as it needs to fit whole, never zoomed in. Call
// after resetworld.
//
// Never zoomed out so far that a particle of `smallestradius` world units
// is drawn with a radius under a pixel: the particle pass truncates the
// zoomed radius, so it would not be drawn at all. A box too big for that
// keeps its bottom in view, centred across.
void fitview(const Box& box, int32_t width, int32_t height, float smallestradius = 0.0f);

struct WindowPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// The window point of a world point under the engine's view offset and
// zoom, in floating point, for a scene's own marks over the world.
WindowPoint towindow(float x, float y);
// The world point under a window point: the inverse of towindow.
WindowPoint toworld(float x, float y);

// The text in the current colour with its top-left corner at the world point,
// for a scene's own words over the world.
void label(std::string_view text, float x, float y);

// A line in the current colour between two world points, for a scene's own
// marks over the world.
void worldline(float x1, float y1, float x2, float y2);

// A filled circle in the current colour about a world point, its radius in
// world units, for a scene's own marks over the world.
void worldcircle(float x, float y, float radius);

}  // namespace scenes
