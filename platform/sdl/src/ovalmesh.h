// A filled ellipse as triangles for SDL_RenderGeometry: for each pixel row,
// one pixel-aligned quad over exactly the pixels whose centres lie inside.
// Whole-pixel corners come out the same on every renderer (the software one
// truncates vertices to whole pixels), and rows that share only an edge
// blend every pixel once.
#pragma once

#include <SDL.h>

#include <vector>

#include "placement.h"

namespace platform::sdl {

struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// Adds to `mesh` the ellipse inscribed in the box from the placement's
// anchor, `width` by `height` before the placement's scale and rotation,
// limited to the rows and columns of `clip`; nothing when the box is empty.
// The mesh may hold other shapes already: they stay, drawn before this one.
// Every vertex takes the texture coordinate `texel`, which matters only when
// the mesh is drawn with a texture.
void addoval(Mesh& mesh, const Placement& placement, float width, float height, SDL_Color color,
             const SDL_Rect& clip, SDL_FPoint texel = {0, 0});

}  // namespace platform::sdl
