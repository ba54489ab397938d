/// \file
/// The whole engine: `#include <physics/physics.h>`.
#pragma once

#include "physics/ccollide.h"
#include "physics/collisionarea.h"
#include "physics/constraint.h"
#include "physics/exclusion.h"
#include "physics/geometry.h"
#include "physics/physicsimage.h"
#include "physics/polyseg.h"
#include "physics/query.h"
#include "physics/registry.h"
#include "physics/render.h"
#include "physics/settings.h"
#include "physics/sleep.h"
#include "physics/snapshot.h"
#include "physics/snapshothooks.h"
#include "physics/solver.h"
#include "physics/step.h"
#include "physics/taskrunner.h"
#include "physics/verlet.h"
#include "physics/world.h"

/// \namespace physics
/// The engine: its records, the world that holds them, the step and the
/// drawing passes. Its state is module-level and read and assigned directly
/// (`physics::gravityy = 0.1f;`).
