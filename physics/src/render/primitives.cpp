// The two drawing routines the passes share.
#include "physics/render.h"
#include "physics/settings.h"
#include "platform/graphics.h"

namespace physics {

int32_t viewline(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // Zoomed in single precision and passed on as is: under a zoom other than
    // 1 a line's ends fall between pixels.
    const auto zoomedx = [](int32_t x) {
        return (static_cast<float>(x) - zoomcentrex) * zoomx + zoomcentrex;
    };
    const auto zoomedy = [](int32_t y) {
        return (static_cast<float>(y) - zoomcentrey) * zoomy + zoomcentrey;
    };
    platform::drawline(zoomedx(x1), zoomedy(y1), zoomedx(x2), zoomedy(y2), 1);
    return 0;
}

int32_t centredoval(int32_t cx, int32_t cy, int32_t rx, int32_t ry) {
    // In 64 bits: a box at the ends of int32_t's range does not overflow.
    const auto wide = [](int32_t value) { return static_cast<int64_t>(value); };
    platform::drawoval(static_cast<float>(wide(cx) - rx), static_cast<float>(wide(cy) - ry),
                       static_cast<float>(2 * wide(rx)), static_cast<float>(2 * wide(ry)));
    return 0;
}

}  // namespace physics
