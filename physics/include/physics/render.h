/// \file
/// The engine's drawing of its world through the drawing layer
/// (platform/graphics.h): constraints and segments as lines, particles as
/// filled ovals or their images, constraint images over everything.
///
/// The view transform maps a world point (x, y) to the window: first the view
/// offset, x' = x + viewx, then the zoom about the zoom centre,
/// Tx = (x' - zoomcentrex) * zoomx + zoomcentrex (the same for y). Each pass
/// truncates to integers (toward zero) at its own place, so a line end and a
/// particle at the same world point can land a fraction of a pixel apart.
///
/// Every pass leaves the drawing state at its default: alpha 1, colour
/// (255, 255, 255), blend mode 3, scale (1, 1), rotation 0, so that drawing
/// after the passes starts from it. The passes change nothing in the world.
#pragma once

#include <cstdint>

#include "physics/api.h"
#include "platform/bandrunner.h"

namespace physics {

/// Sets the default drawing state, then draws every constraint whose `hidden`
/// is 0 as a line between its particles' offset points, truncated.
PHYSICS_API int32_t drawconstraints();
/// Draws every particle whose `hidden` is non-zero with its own alpha, blend
/// mode, rotation, scale (times the zoom) and colour: its image at its window
/// point, or without one a filled oval of radius trunc(Siz * zoom) about its
/// truncated window point. Restores the default drawing state at the end.
PHYSICS_API int32_t drawverlets();
/// As drawconstraints, over the segments: each drawn between its stored ends
/// (X1, Y1) and (X2, Y2), none skipped.
PHYSICS_API int32_t drawpolysegs();
/// Draws every image of `imagelist`, in list order, at its constraint's
/// midpoint plus the view offset, unzoomed (physicsimage.h). Leaves the
/// default drawing state.
PHYSICS_API int32_t drawphysicsimages();
/// The whole world: drawconstraints, drawverlets, drawpolysegs and
/// drawphysicsimages, in this order.
PHYSICS_API int32_t drawphysics();

/// The line between two offset points already truncated to integers, each
/// zoomed about the zoom centre in floating point, with its last pixel.
PHYSICS_API int32_t viewline(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
/// The filled oval in the box from (cx - rx, cy - ry), 2 * rx by 2 * ry.
PHYSICS_API int32_t centredoval(int32_t cx, int32_t cy, int32_t rx, int32_t ry);

/// The threads the parallel solver steps with, lent to the drawing layer,
/// whose backends can paint on them (platform::sdl::RendererBackend::
/// setbandrunner): they are idle while a frame draws. As many as `threads`
/// asks and the machine runs, or the application's `taskrunner`; the bands
/// run on the calling thread alone until the world has first stepped, and
/// after shutdownphysics. Never call it from a task of a step.
PHYSICS_API platform::BandRunner& solverthreads();

}  // namespace physics
