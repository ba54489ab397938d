// Queries: questions asked of the world through a WorldQuery made after each
// step: where a turret's ray first meets a pile, which particles a box
// covers, which particle lies under the cursor.
//
// Built: `count` particles of radius 4, each of its own ID, in rows 100
// wide, every other row shifted by half a spacing, in an open box of a floor
// and two walls, with a turret above the box's middle. The ray and the box
// the scene places move with the steps alone, so a run is the same whatever
// the clock does; their places are given here for the tests.
#pragma once

#include <cstdint>

#include "scenes/view.h"

namespace scenes {

// Where the pile lies and the turret stands (world units).
struct QueriesLayout {
    int32_t count = 0;
    int32_t columns = 100;
    int32_t rows = 0;
    float spacing = 10.0f;  // between particle centres at the start
    float radius = 4.0f;
    float left = 0.0f;  // inner faces of the walls
    float right = 0.0f;
    float top = 0.0f;  // the walls' top ends
    float floor = 0.0f;
    float turretx = 0.0f;
    float turrety = 0.0f;
    float reach = 0.0f;  // the ray's length, enough to reach the floor at any angle
};

QueriesLayout querieslayout(int32_t count);

// A ray from (x1, y1) to (x2, y2) (world units).
struct Ray {
    float x1 = 0.0f;
    float y1 = 0.0f;
    float x2 = 0.0f;
    float y2 = 0.0f;
};

// The turret's ray once the scene has taken `steps` steps (0 or more): it
// sweeps from pointing down to the right to pointing down to the left, and
// back.
Ray turretray(const QueriesLayout& layout, int64_t steps);

// The box the scene places once it has taken `steps` steps (0 or more),
// while the mouse has drawn none: it slides through the pile from wall to
// wall and back.
Box placedbox(const QueriesLayout& layout, int64_t steps);

}  // namespace scenes
