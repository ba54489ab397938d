/*
 * Sets dynamics and extent that are global to the engine, so each call replaces the last.
 */
#include "worldsetup.h"

#include <cstdint>

#include <physics/physics.h>

namespace scenes::detail {

void setdynamics() {
    physics::gravityy = 0.1f;
    physics::iterations = 20;
    physics::collisionresponse = 0.5f;
}

void setworld(float left, float top, float right, float bottom) {
    const float margin = 50.0f;
    const auto x = static_cast<int32_t>(left - margin);
    const auto y = static_cast<int32_t>(top - margin);
    // Both margins count: left 0 and right 1100 give x -50 and w 1200, ending at 1150.
    const auto w = static_cast<int32_t>(right - left + 2 * margin);
    const auto h = static_cast<int32_t>(bottom - top + 2 * margin);
    physics::setbounds(x, y, w, h);
    physics::setactivearea(x, y, w, h);
}

}  // namespace scenes::detail
