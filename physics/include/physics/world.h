// The simulation world: every registry and list that holds the bodies, the
// broad-phase bound `maxdiameter`, and the engine's one-time initialisation.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "physics/registry.h"

namespace physics {

class Verlet;
class Constraint;
class Polyseg;
class CollisionArea;
class ccollide;
class IDexc;
class PhysicsImage;

// A grid cell. The world keeps a 100 by 100 grid of empty cells for
// applications; the engine itself never fills or reads it.
struct shiftgrid {};

// Registries: live entries at positions 0 .. count-1; the vector's size is the
// capacity. Read and walk them directly, but register and remove only through
// the records' Create and remove.
extern Registry<Verlet> verlets;
extern int32_t verletcount;
extern Registry<Constraint> constraints;
extern int32_t constraintcount;
// Every constraint ever created solid, in creation order; never shrinks.
extern Registry<Constraint> solidconstraints;
extern int32_t solidcount;
extern Registry<Polyseg> polysegs;
extern int32_t polysegcount;
extern Registry<CollisionArea> collisionareas;
extern int32_t collisionareacount;
extern Registry<ccollide> ccollides;
extern int32_t ccollidecount;

// Linked lists in insertion order.
extern std::list<std::shared_ptr<PhysicsImage>> imagelist;
extern std::list<std::shared_ptr<IDexc>> exclusionlist;

// At least the diameter every particle had when it was created (world units);
// the distance within which the collision passes look for contacts. Only rises.
extern int32_t maxdiameter;

extern std::vector<std::vector<std::shared_ptr<shiftgrid>>> cellgrid;

// Growth steps of the registries, in positions.
inline constexpr int32_t verletgrowth = 300;
inline constexpr int32_t constraintgrowth = 300;
inline constexpr int32_t polyseggrowth = 100;
inline constexpr int32_t collisionareagrowth = 10;
inline constexpr int32_t ccollidegrowth = 300;

// Creates every registry and list. Call it before any other engine operation
// (every Create throws std::logic_error without it); later calls return at
// once and change nothing. Returns 0.
int32_t initphysics();

// Returns the engine to its program-start state: registries and lists gone,
// counters, `maxdiameter` and the last intersection 0, every setting at its
// start value, and initphysics armed again. For applications and tests that
// restart a world.
int32_t shutdownphysics();

}  // namespace physics
