#include "linepixels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace platform::sdl {
namespace {

// Far enough outside any window, and small enough that products of two
// coordinates stay inside 64 bits.
constexpr std::int64_t farthest = std::int64_t{1} << 28;

std::int64_t pixelof(float coordinate) {
    const double pixel = std::floor(static_cast<double>(coordinate));
    if (std::isnan(pixel)) return 0;
    return static_cast<std::int64_t>(std::clamp(pixel, -double(farthest), double(farthest)));
}

// numerator / denominator rounded to nearest, halves upward; denominator > 0.
std::int64_t rounddiv(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t twice = 2 * numerator + denominator;
    const std::int64_t quotient = twice / (2 * denominator);
    return twice % (2 * denominator) < 0 ? quotient - 1 : quotient;
}

// The steps i of start + i * direction (direction -1, 0 or 1) that fall in
// [low, high), within [0, last].
void limitsteps(std::int64_t start, int direction, std::int64_t low, std::int64_t high,
                std::int64_t& first, std::int64_t& last) {
    if (direction > 0) {
        first = std::max(first, low - start);
        last = std::min(last, high - 1 - start);
    } else if (direction < 0) {
        first = std::max(first, start - (high - 1));
        last = std::min(last, start - low);
    }
}

}  // namespace

void addlinepixels(std::vector<SDL_Point>& pixels, float x1, float y1, float x2, float y2,
                   bool lastpixel, const SDL_Rect& clip) {
    const std::int64_t ax = pixelof(x1), ay = pixelof(y1);
    const std::int64_t dx = pixelof(x2) - ax, dy = pixelof(y2) - ay;
    const std::int64_t steps = std::max(std::abs(dx), std::abs(dy));
    std::int64_t first = 0;
    std::int64_t last = lastpixel ? steps : steps - 1;
    // Step along the major axis one pixel at a time; the minor axis follows
    // the exact line, rounded.
    const bool xmajor = std::abs(dx) >= std::abs(dy);
    if (xmajor) {
        limitsteps(ax, dx > 0 ? 1 : -1, clip.x, clip.x + clip.w, first, last);
    } else {
        limitsteps(ay, dy > 0 ? 1 : -1, clip.y, clip.y + clip.h, first, last);
    }
    for (std::int64_t i = first; i <= last; ++i) {
        const std::int64_t x = steps == 0 ? ax : ax + rounddiv(i * dx, steps);
        const std::int64_t y = steps == 0 ? ay : ay + rounddiv(i * dy, steps);
        if (x < clip.x || x >= clip.x + clip.w || y < clip.y || y >= clip.y + clip.h) continue;
        pixels.push_back({static_cast<int>(x), static_cast<int>(y)});
    }
}

}  // namespace platform::sdl
