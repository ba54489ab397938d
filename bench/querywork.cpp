/*
 * Draws the random rays and boxes from a generator seeded afresh in each call, so equal arguments
 * give equal questions. Both builders take a point first and then work out the shape from it.
 */
#include "querywork.h"

#include <cmath>
#include <numbers>
#include <random>

namespace bench {

namespace {

// Points of the rain's box, between its walls and from their tops to the
// floor, drawn the same on every standard library.
class Points {
public:
    Points(const scenes::RainLayout& box, uint32_t seed) : box_(box), generator_(seed) {}
    // The top 24 bits of a draw fit a float exactly, and dividing by 2^24 gives a fraction below
    // 1. A draw of 2^31 becomes 8388608 / 16777216 = 0.5, halfway from low to high.
    float real(float low, float high) {
        return low + (high - low) * static_cast<float>(generator_() >> 8) / 16777216.0f;
    }
    float x() { return real(box_.left, box_.right); }
    float y() { return real(box_.top, box_.floor); }

private:
    scenes::RainLayout box_;
    std::mt19937 generator_;
};

}  // namespace

std::vector<Ray> randomrays(const scenes::RainLayout& box, int count, float length, uint32_t seed) {
    Points points(box, seed);
    std::vector<Ray> rays;
    for (int i = 0; i < count; ++i) {
        // The draws go x, y, angle; another order would change the rays a seed gives.
        const float x = points.x();
        const float y = points.y();
        const double towards = points.real(0.0f, 2.0f * std::numbers::pi_v<float>);
        rays.push_back({x, y, static_cast<float>(x + length * std::cos(towards)),
                        static_cast<float>(y + length * std::sin(towards))});
    }
    return rays;
}

std::vector<Box> randomboxes(const scenes::RainLayout& box, int count, float side, uint32_t seed) {
    Points points(box, seed);
    std::vector<Box> boxes;
    for (int i = 0; i < count; ++i) {
        const float x = points.x();
        const float y = points.y();
        // A box centred near an edge reaches past it by up to half a side.
        boxes.push_back({x - side / 2, y - side / 2, x + side / 2, y + side / 2});
    }
    return boxes;
}

}  // namespace bench
