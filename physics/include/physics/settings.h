/// \file
/// World settings: module-level values the application reads and assigns
/// directly or through its setters. World units are window pixels at
/// zoom 1 and view offset 0, x to the right and y downward.
///
/// clamptobounds keeps every particle whose `active` is 1 inside the world
/// bounds; a particle is integrated and collided only while its centre lies
/// strictly inside the active area.
#pragma once

#include <cstdint>

#include "physics/api.h"

namespace physics {

PHYSICS_API extern int32_t boundsleft;    ///< left edge of the world bounds (world units)
PHYSICS_API extern int32_t boundstop;     ///< top edge of the world bounds
PHYSICS_API extern int32_t boundsright;   ///< right edge of the world bounds
PHYSICS_API extern int32_t boundsbottom;  ///< bottom edge of the world bounds

PHYSICS_API extern int32_t activeleft;    ///< left edge of the active area (world units)
PHYSICS_API extern int32_t activetop;     ///< top edge of the active area
PHYSICS_API extern int32_t activeright;   ///< right edge of the active area
PHYSICS_API extern int32_t activebottom;  ///< bottom edge of the active area

/// View offset x (world units), added to a world point before the zoom.
PHYSICS_API extern float viewx;
/// View offset y (world units), added to a world point before the zoom.
PHYSICS_API extern float viewy;
/// Zoom factor along x.
PHYSICS_API extern float zoomx;
/// Zoom factor along y.
PHYSICS_API extern float zoomy;
/// The window point the zoom scales about, x (window pixels).
PHYSICS_API extern float zoomcentrex;
/// The window point the zoom scales about, y (window pixels).
PHYSICS_API extern float zoomcentrey;

/// Fraction of its velocity a particle keeps each step (no unit).
PHYSICS_API extern float damping;
/// Added to every integrated particle's x velocity each step (world units per
/// step per step).
PHYSICS_API extern float gravityx;
/// Added to every integrated particle's y velocity each step (world units per
/// step per step).
PHYSICS_API extern float gravityy;
/// Share of a particle collision's correction applied to the first particle of the pair.
PHYSICS_API extern float collisionresponse;
/// Constraint relaxation passes per step, 20 at program start (0 or less: no
/// relaxation). A step runs exactly this many, however many; a snapshot holds
/// at most maxiterations.
PHYSICS_API extern int32_t iterations;

/// How the collision passes find the pairs to test. Both give the same result
/// to the bit.
enum class Broadphase : int32_t {
    grid,   ///< through a uniform grid, in time that grows with the number of bodies
    direct  ///< every particle against every other and every segment: the plain reference
};
/// The collision passes' pair search; `grid` at program start.
PHYSICS_API extern Broadphase broadphase;

// Contact quality. The start values give the written step; others trade
// speed for piles that hold, and give the same results with either search.

/// Contact passes per step, 1 at program start (values below 1 count as 1,
/// values above maxcontactpasses as maxcontactpasses). Each pass after the
/// first pushes touching particles apart again and off the segments, in the
/// same order and by the same rule but without friction and without
/// integrating, so that deep piles sink less. Each costs about a particle
/// pass and a segment pass.
PHYSICS_API extern int32_t contactpasses;
/// Non-zero: two particles whose centres coincide exactly, which the written
/// pass never pushes, are pushed apart along x as if the first of the pair
/// lay to the left of the second. 0 at program start.
PHYSICS_API extern int32_t separatecoincident;
/// Sub-steps per step, 1 at program start (values below 1 count as 1, values
/// above maxsubsteps as maxsubsteps). Each step is run as this many shorter
/// ones: velocities are carried in units of a sub-step, gravity is divided by
/// its square and damping taken to its root, so that a free particle moves as
/// in one step, while every contact and constraint is solved at each
/// sub-step. Friction acts at every sub-step. Each costs about a whole step.
PHYSICS_API extern int32_t substeps;
/// Non-zero: the segment pass of every step (and of every contact pass and
/// sub-step) judges a crossing along the whole way a particle went since the
/// step began, however far it was pushed, and puts it back on the side it
/// started from. The written pass looks back only to the previous position,
/// which the bounds clamp rewrites, and only within twice `maxdiameter` of a
/// segment, so a particle pressed hard by a pile can pass a thin segment.
/// 0 at program start.
PHYSICS_API extern int32_t sweepsegments;

/// Which solver a step runs. Both keep the engine's model: Verlet
/// integration with damping, friction and gravity, the same push of touching
/// particles, constraints that break, the segment contact, and every quality
/// setting above.
enum class Solver : int32_t {
    sequential,  ///< the passes of solver.h in registry order, one particle at a time
    /// Every core at once, in an order of its own: pairs and constraints are
    /// split into groups that share no particle, each group solved at once.
    /// Its results differ from the sequential step's, but never depend on the
    /// number of threads.
    parallel,
    /// The first name of `sequential`, kept for the programs that use it.
    written = sequential
};
/// The solver a step runs; `sequential` at program start.
PHYSICS_API extern Solver solver;
/// How many threads the parallel solver may use: 0 (or less) for every
/// hardware thread. It runs no more than the machine's hardware threads
/// (nor maxthreads), whatever it asks. It changes no result, ever, so a
/// snapshot neither holds it nor changes it when restored. 0 at program start
/// and after shutdownphysics.
PHYSICS_API extern int32_t threads;
/// The threads the parallel solver's next step runs on, as `threads` comes
/// to on this machine: its hardware threads for 0, never more than those.
/// With an application's `taskrunner` set, its jobs run on that instead.
PHYSICS_API int32_t solverthreadcount();

// Sleep (sleep.h). Off at program start, which gives the written step to
// the bit; on, a pile that has come to rest costs almost nothing.

/// Non-zero: an island of particles (those joined by constraints or
/// touching one another) that has stayed still for `sleepsteps` steps
/// sleeps, and is neither integrated, pushed nor relaxed until something
/// wakes it. 0 at program start; set back to 0, every island wakes at the
/// next step.
PHYSICS_API extern int32_t sleepislands;
/// The speed below which a particle counts as still (world units per step),
/// measured over a whole step. 0.01 at program start (docs/sleep.md).
PHYSICS_API extern float sleepspeed;
/// How many steps in a row every particle of an island must have been still
/// before the island sleeps (values below 1 count as 1). 30 at program start,
/// half a second at 60 steps a second (docs/sleep.md).
PHYSICS_API extern int32_t sleepsteps;

// Working ranges of the counts. A step runs contact passes and sub-steps
// above their bounds as the bounds: they are the engine's own quality
// settings, and no value of them makes a step run for ever. Relaxation passes
// are the caller's to ask for, and a step runs every one. A snapshot holding
// a count past its bound is refused, so that no file can make a step run for
// ever, and so is saving a world that holds one: every saved world loads
// again as it was. The bounds lie far past any count that still pays; the
// lower ends are as documented above.

/// Most relaxation passes a snapshot holds; a step runs any count. A
/// correction crosses about one link of a chain per pass against the order
/// the constraints are visited in, so a thousand passes stiffen a chain of a
/// thousand links; each pass costs a visit of every constraint.
inline constexpr int32_t maxiterations = 1000;
/// Most contact passes a step runs. Eight leave a pile's overlaps at about a
/// hundredth of a radius, and each costs a particle pass and a segment pass.
inline constexpr int32_t maxcontactpasses = 32;
/// Most sub-steps a step runs. Five hold a pile 140 rows deep, and each costs
/// about a whole step. Gravity is divided by the square of the count: at 32
/// a sub-step's share of the start value (0.07 / 1024) is about the spacing
/// of floats a thousand world units from the origin, so more sub-steps would
/// lose a slow particle's first moves to rounding rather than solve better.
inline constexpr int32_t maxsubsteps = 32;

/// Most threads the parallel solver starts, whatever `threads` asks for.
inline constexpr int32_t maxthreads = 256;

/// Fits the world to the graphics window: bounds and active area from (0, 0)
/// to its size, view offset 0, zoom 1 about the window's centre. Returns 0.
PHYSICS_API int32_t resetworld();
/// Sets the world bounds to the box at (x, y), w by h (world units).
PHYSICS_API int32_t setbounds(int32_t x, int32_t y, int32_t w, int32_t h);
/// Sets the active area to the box at (x, y), w by h (world units).
PHYSICS_API int32_t setactivearea(int32_t x, int32_t y, int32_t w, int32_t h);
/// Sets the zoom factors, keeping the zoom centre.
PHYSICS_API int32_t setzoom(float zx, float zy);
/// Moves the view offset by (dx, dy).
PHYSICS_API int32_t scrollview(float dx, float dy);
/// Sets the view offset.
PHYSICS_API int32_t setview(float x, float y);

}  // namespace physics
