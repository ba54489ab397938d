// Runs of this engine's scenes, each in a fresh world, for the tables.
#pragma once

#include <functional>

#include <physics/physics.h>

#include "measure.h"

namespace bench {

// A fresh world, the chosen search, then the scene.
std::function<void()> world(physics::Broadphase broadphase, std::function<void()> build);

// The scene stepped whole by this engine.
Run ours(physics::Broadphase broadphase, std::function<void()> build);

// The same scene stepped by the floor (floor.h).
Run floor(std::function<void()> build);

}  // namespace bench
