// World settings: module-level values the application reads and assigns
// directly or through the setters below. World units are window pixels at
// zoom 1 and view offset 0, x to the right and y downward.
#pragma once

#include <cstdint>

namespace physics {

// World bounds (world units): clamptobounds keeps every particle whose
// `active` is 1 inside them.
extern int32_t boundsleft;
extern int32_t boundstop;
extern int32_t boundsright;
extern int32_t boundsbottom;

// Active area (world units): a particle is integrated and collided only while
// its centre lies strictly inside it.
extern int32_t activeleft;
extern int32_t activetop;
extern int32_t activeright;
extern int32_t activebottom;

// View offset (world units), added to a world point before the zoom.
extern float viewx;
extern float viewy;
// Zoom factors and the window point they scale about (window pixels).
extern float zoomx;
extern float zoomy;
extern float zoomcentrex;
extern float zoomcentrey;

// Fraction of its velocity a particle keeps each step (no unit).
extern float damping;
// Added to every integrated particle's velocity each step (world units per step per step).
extern float gravityx;
extern float gravityy;
// Share of a particle collision's correction applied to the first particle of the pair.
extern float collisionresponse;
// Constraint relaxation passes per step.
extern int32_t iterations;

// How the collision passes find the pairs to test. Both give the same result
// to the bit: `grid` finds them through a uniform grid in time that grows
// with the number of bodies; `direct` tests every particle against every
// other and every segment, the plain reference.
enum class Broadphase : int32_t { grid, direct };
extern Broadphase broadphase;

// Fits the world to the graphics window: bounds and active area from (0, 0) to
// its size, view offset 0, zoom 1 about the window's centre. Returns 0.
int32_t resetworld();
int32_t setbounds(int32_t x, int32_t y, int32_t w, int32_t h);
int32_t setactivearea(int32_t x, int32_t y, int32_t w, int32_t h);
int32_t setzoom(float zx, float zy);
int32_t scrollview(float dx, float dy);
int32_t setview(float x, float y);

}  // namespace physics
