// The world every measuring scene starts from.
#pragma once

namespace scenes::detail {

// The sandbox's dynamics, so every scene moves alike.
void setdynamics();

// Bounds and active area alike, with a margin around the scene.
void setworld(float left, float top, float right, float bottom);

}  // namespace scenes::detail
