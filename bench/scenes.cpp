/*
 * Builds the rain and cloth scenes in the physics library's global world. Each builder works out a
 * layout, sets the dynamics and the bounds, and then creates its objects. The layouts are
 * functions of their own, so other code can learn where things stand without building a scene.
 */
#include "scenes.h"

#include <cmath>
#include <vector>

#include <physics/physics.h>

namespace scenes {

namespace {

// The sandbox's dynamics, so every scene moves alike.
void setdynamics() {
    physics::gravityy = 0.1f;
    physics::iterations = 20;
    physics::collisionresponse = 0.5f;
}

// Bounds and active area alike, with a margin around the scene.
void setworld(float left, float top, float right, float bottom) {
    // The margin counts twice in the size because the corner has already moved by one: a scene
    // from 0 to 100 gets x = -50 and w = 200. The casts drop fractions.
    const float margin = 50.0f;
    const auto x = static_cast<int32_t>(left - margin);
    const auto y = static_cast<int32_t>(top - margin);
    const auto w = static_cast<int32_t>(right - left + 2 * margin);
    const auto h = static_cast<int32_t>(bottom - top + 2 * margin);
    physics::setbounds(x, y, w, h);
    physics::setactivearea(x, y, w, h);
}

}  // namespace

// The count must be at least 1, because rows divides by columns. For 20,000, the root 141.4 rounds
// up to 142 columns, and (20000 + 141) / 142 gives 141 rows. With a gap of 16 the right wall
// stands at 142 * 8 + 32 = 1168 and the floor at 16 + 1128 + 16 = 1160.
RainLayout rainlayout(int32_t count) {
    RainLayout layout;
    layout.count = count;
    layout.columns = static_cast<int32_t>(std::ceil(std::sqrt(static_cast<double>(count))));
    layout.rows = (count + layout.columns - 1) / layout.columns;
    const float gap = 2.0f * layout.spacing;
    layout.left = 0.0f;
    layout.right = layout.columns * layout.spacing + 2 * gap;
    layout.top = 0.0f;
    layout.firstx = layout.left + gap;
    layout.firsty = layout.top + gap;
    layout.floor = layout.firsty + layout.rows * layout.spacing + gap;
    return layout;
}

void buildrain(int32_t count) {
    const RainLayout layout = rainlayout(count);
    setdynamics();
    setworld(layout.left, layout.top, layout.right, layout.floor);
    physics::Polyseg::Create(layout.left, layout.top, layout.left, layout.floor, 0.0f, 0);
    physics::Polyseg::Create(layout.left, layout.floor, layout.right, layout.floor, 0.0f, 0);
    physics::Polyseg::Create(layout.right, layout.floor, layout.right, layout.top, 0.0f, 0);
    // Fills row by row from the top left; with 142 columns, particle 142 starts the second row, 8
    // lower than the first.
    for (int32_t i = 0; i < count; ++i) {
        const float x = layout.firstx + (i % layout.columns) * layout.spacing;
        const float y = layout.firsty + (i / layout.columns) * layout.spacing;
        physics::Verlet::Create(x, y, layout.radius, layout.mass, i + 1, 1, 0.0f, 0.0f, 0.075f);
    }
}

ClothLayout clothlayout(int32_t size) {
    ClothLayout layout;
    layout.size = size;
    return layout;
}

void buildcloth(int32_t size) {
    const ClothLayout layout = clothlayout(size);
    setdynamics();
    // The world is twice as tall as the cloth at rest, which leaves room below it to swing and
    // stretch.
    setworld(0.0f, 0.0f, 2 * layout.left + size * layout.spacing,
             2 * layout.top + 2 * size * layout.spacing);
    std::vector<std::shared_ptr<physics::Verlet>> grid(static_cast<size_t>(size) * size);
    for (int32_t row = 0; row < size; ++row) {
        for (int32_t column = 0; column < size; ++column) {
            // Only row 0 is inactive, and those particles hold up the rest.
            const int32_t active = row == 0 ? 0 : 1;  // hung from its top row
            // One ID for the whole cloth: its particles never collide with one another.
            grid[row * size + column] = physics::Verlet::Create(
                layout.left + column * layout.spacing, layout.top + row * layout.spacing,
                layout.radius, layout.mass, 1, active, 0, 0, 0.0f);
        }
    }
    // A second pass, since each link needs its right or lower neighbour to exist already. The edge
    // checks leave 2 * size * (size - 1) links: 12 for a size of 3.
    for (int32_t row = 0; row < size; ++row) {
        for (int32_t column = 0; column < size; ++column) {
            const auto& here = grid[row * size + column];
            if (column + 1 < size) {
                physics::Constraint::Create(here, grid[row * size + column + 1], 1.0f, 0, 0, -1.0f);
            }
            if (row + 1 < size) {
                physics::Constraint::Create(here, grid[(row + 1) * size + column], 1.0f, 0, 0,
                                            -1.0f);
            }
        }
    }
}

}  // namespace scenes
