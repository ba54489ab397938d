// Cloth: a square of particles joined to their neighbours, hung by its top row.
//
// Shows: many rigid constraints relaxed together, and links that break;
// the scene the benchmarks measure the relaxation with.
// Built: `size` by `size` particles joined by rigid constraints to their
// right and lower neighbours, the top row inactive. In the samples program
// the view holds the world's bounds whole, where the balls come to rest.
// Keys: B drops a heavy ball, of an ID of its own, which tears a cloth whose
// links break. A drag does not tear it: the grip's pull is capped, so that
// pulled hard and far it plucks out at most the particle it holds.
// Saved: the size the cloth was built to, where B drops the ball.
#pragma once

#include <cstdint>

namespace scenes {

// The cloth's grid: `size` by `size` particles, `spacing` apart, the top-left
// one at (left, top).
struct ClothLayout {
    int32_t size = 0;
    float spacing = 8.0f;
    float radius = 2.0f;
    float mass = 0.1f;
    float left = 100.0f;
    float top = 50.0f;
    int32_t breakpoint = 0;  // stretch at which a link breaks; 0: never
};

ClothLayout clothlayout(int32_t size);

// Sets the world and hangs the cloth. Call after initphysics on an empty world.
void buildcloth(const ClothLayout& layout);

}  // namespace scenes
