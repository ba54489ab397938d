#include "ovalmesh.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

// The row's pixels from `left` to `right` as three triangles about a point
// on the top edge. SDL's software renderer takes two consecutive triangles
// that share an edge and form a rectangle for a filled rectangle, and blends
// it, with the rest of the call, in the wrong mode; so in a row of one pixel
// the point is the top right corner, where the middle triangle has no area.
void addrow(Mesh& mesh, int left, int right, int row, SDL_Color color) {
    const int first = static_cast<int>(mesh.vertices.size());
    const auto x0 = static_cast<float>(left), x1 = static_cast<float>(right + 1);
    const auto y0 = static_cast<float>(row), y1 = static_cast<float>(row + 1);
    const auto middle = left == right ? x1 : static_cast<float>((left + right + 1) / 2);
    mesh.vertices.push_back({{x0, y0}, color, {0, 0}});
    mesh.vertices.push_back({{middle, y0}, color, {0, 0}});
    mesh.vertices.push_back({{x1, y0}, color, {0, 0}});
    mesh.vertices.push_back({{x1, y1}, color, {0, 0}});
    mesh.vertices.push_back({{x0, y1}, color, {0, 0}});
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 4, first + 1, first + 2,
                                             first + 3, first + 1, first + 3, first + 4});
}

}  // namespace

void addoval(Mesh& mesh, const Placement& placement, float width, float height, SDL_Color color,
             const SDL_Rect& clip) {
    // The ellipse is centre + M u for |u| <= 1, M's columns being where the
    // placement takes the two radii.
    const SDL_FPoint corner = placement.place(0, 0);
    const SDL_FPoint centre = placement.place(width / 2, height / 2);
    const SDL_FPoint across = placement.place(width / 2, 0);
    const SDL_FPoint down = placement.place(0, height / 2);
    const double m00 = across.x - corner.x, m10 = across.y - corner.y;
    const double m01 = down.x - corner.x, m11 = down.y - corner.y;
    // A point d from the centre is inside when d' (M M')^-1 d <= 1.
    const double p = m00 * m00 + m01 * m01;  // M M' = [p r; r s]
    const double r = m00 * m10 + m01 * m11;
    const double s = m10 * m10 + m11 * m11;
    const double det = p * s - r * r;
    if (!(det > 0.0)) return;  // an empty box, or one scaled flat

    const double cx = centre.x, cy = centre.y;
    const double reach = std::sqrt(s);  // half the ellipse's height
    const int firstrow = std::max(clip.y, static_cast<int>(std::ceil(cy - reach - 0.5)));
    const int lastrow =
        std::min(clip.y + clip.h - 1, static_cast<int>(std::floor(cy + reach - 0.5)));
    for (int row = firstrow; row <= lastrow; ++row) {
        // With (M M')^-1 = [s -r; -r p] / det, the row's centres at height dy
        // are inside for s dx^2 - 2 r dy dx + p dy^2 - det <= 0.
        const double dy = row + 0.5 - cy;
        const double disc = r * r * dy * dy - s * (p * dy * dy - det);
        if (disc < 0.0) continue;
        const double root = std::sqrt(disc);
        const double low = cx + (r * dy - root) / s;
        const double high = cx + (r * dy + root) / s;
        const int left = std::max(clip.x, static_cast<int>(std::ceil(low - 0.5)));
        const int right = std::min(clip.x + clip.w - 1, static_cast<int>(std::floor(high - 0.5)));
        if (left <= right) addrow(mesh, left, right, row, color);
    }
}

}  // namespace platform::sdl
