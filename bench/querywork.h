// The questions the queries table asks: rays and boxes at random points of
// the rain's box, drawn from a fixed seed, so that every search, every peer
// and every run asks the same ones.
#pragma once

#include <cstdint>
#include <vector>

#include <scenes/rain.h>

namespace bench {

struct Ray {
    float x1, y1, x2, y2;
};

// Corners in order: left <= right, top <= bottom.
struct Box {
    float left, top, right, bottom;
};

// Rays of `length` in random directions, each from a random point of the box.
std::vector<Ray> randomrays(const scenes::RainLayout& box, int count, float length, uint32_t seed);
// Squares of `side` about random points of the box.
std::vector<Box> randomboxes(const scenes::RainLayout& box, int count, float side, uint32_t seed);

}  // namespace bench
