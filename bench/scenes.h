// Scenes for measuring and comparing: built once here and used by the
// benchmark program, the peer comparisons and the tests.
#pragma once

#include <cstdint>

namespace scenes {

// Where the rain falls: `count` particles on a square-ish grid, `spacing`
// apart, above an open box of a floor and two walls.
struct RainLayout {
    int32_t count = 0;
    int32_t columns = 0;
    int32_t rows = 0;
    float spacing = 8.0f;  // between particle centres (world units)
    float radius = 3.0f;
    float mass = 0.1f;
    float left = 0.0f;  // inner faces of the walls (world units)
    float right = 0.0f;
    float top = 0.0f;     // the walls' top ends
    float floor = 0.0f;   // the floor's height
    float firstx = 0.0f;  // the first particle's centre
    float firsty = 0.0f;
};

RainLayout rainlayout(int32_t count);

// The cloth's grid: `size` by `size` particles, `spacing` apart, the top-left
// one at (left, top).
struct ClothLayout {
    int32_t size = 0;
    float spacing = 8.0f;
    float radius = 2.0f;
    float mass = 0.1f;
    float left = 100.0f;
    float top = 50.0f;
};

ClothLayout clothlayout(int32_t size);

// Sets the world and drops `count` particles of radius 3 and mass 0.1, each
// with an ID of its own, into an open box of three segments. Call after
// initphysics on an empty world.
void buildrain(int32_t count);

// A `size` by `size` grid of particles joined by rigid constraints to their
// right and lower neighbours, hung from its top row of inactive particles.
void buildcloth(int32_t size);

}  // namespace scenes
