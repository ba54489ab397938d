#include "ovalmesh.h"

#include "ovalrows.h"

namespace platform::sdl {
namespace {

// The row's pixels from `left` to `right` as three triangles about a point
// on the top edge. SDL's software renderer takes two consecutive triangles
// that share an edge and form a rectangle for a filled rectangle, and blends
// it, with the rest of the call, in the wrong mode; so in a row of one pixel
// the point is the top right corner, where the middle triangle has no area.
void addrow(Mesh& mesh, int left, int right, int row, SDL_Color color, SDL_FPoint texel) {
    const int first = static_cast<int>(mesh.vertices.size());
    const auto x0 = static_cast<float>(left), x1 = static_cast<float>(right + 1);
    const auto y0 = static_cast<float>(row), y1 = static_cast<float>(row + 1);
    const auto middle = left == right ? x1 : static_cast<float>((left + right + 1) / 2);
    mesh.vertices.push_back({{x0, y0}, color, texel});
    mesh.vertices.push_back({{middle, y0}, color, texel});
    mesh.vertices.push_back({{x1, y0}, color, texel});
    mesh.vertices.push_back({{x1, y1}, color, texel});
    mesh.vertices.push_back({{x0, y1}, color, texel});
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 4, first + 1, first + 2,
                                             first + 3, first + 1, first + 3, first + 4});
}

}  // namespace

void addoval(Mesh& mesh, const Placement& placement, float width, float height, SDL_Color color,
             const SDL_Rect& clip, SDL_FPoint texel) {
    ovalrows(placement, width, height, PixelRect{clip.x, clip.y, clip.w, clip.h},
             [&](int row, int left, int right) { addrow(mesh, left, right, row, color, texel); });
}

}  // namespace platform::sdl
