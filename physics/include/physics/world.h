/// \file
/// The simulation world: every registry and list that holds the bodies, the
/// broad-phase bound `maxdiameter`, and the engine's one-time initialisation.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "physics/api.h"
#include "physics/registry.h"

namespace physics {

class Verlet;
class Constraint;
class Polyseg;
class CollisionArea;
class ccollide;
class IDexc;
class PhysicsImage;

/// A grid cell. The world keeps a 100 by 100 grid of empty cells for
/// applications; the engine itself never fills or reads it.
struct shiftgrid {};

// Registries: live entries at positions 0 .. count-1; the vector's size is the
// capacity. Read and walk them directly, but register and remove only through
// the records' Create and remove.
PHYSICS_API extern Registry<Verlet> verlets;          ///< every live particle
PHYSICS_API extern int32_t verletcount;               ///< live entries of `verlets`
PHYSICS_API extern Registry<Constraint> constraints;  ///< every live constraint
PHYSICS_API extern int32_t constraintcount;           ///< live entries of `constraints`
/// Every constraint ever created solid, in creation order; never shrinks.
PHYSICS_API extern Registry<Constraint> solidconstraints;
PHYSICS_API extern int32_t solidcount;                      ///< entries of `solidconstraints`
PHYSICS_API extern Registry<Polyseg> polysegs;              ///< every live segment
PHYSICS_API extern int32_t polysegcount;                    ///< live entries of `polysegs`
PHYSICS_API extern Registry<CollisionArea> collisionareas;  ///< every live collision area
PHYSICS_API extern int32_t collisionareacount;              ///< live entries of `collisionareas`
PHYSICS_API extern Registry<ccollide> ccollides;            ///< corrections waiting for update
PHYSICS_API extern int32_t ccollidecount;                   ///< live entries of `ccollides`

// Linked lists in insertion order.
/// Every listed constraint image, drawn in this order.
PHYSICS_API extern std::list<std::shared_ptr<PhysicsImage>> imagelist;
/// Every exclusion entry; the collision passes look both IDs of a pair up in it.
PHYSICS_API extern std::list<std::shared_ptr<IDexc>> exclusionlist;

/// At least the diameter every particle had when it was created (world units);
/// the distance within which the collision passes look for contacts. Only rises.
PHYSICS_API extern int32_t maxdiameter;

/// The 100 by 100 grid of empty cells kept for applications.
PHYSICS_API extern std::vector<std::vector<std::shared_ptr<shiftgrid>>> cellgrid;

// Start sizes of the registries, in positions: what initphysics makes.
inline constexpr int32_t verletstart = 100;        ///< start size of `verlets`
inline constexpr int32_t constraintstart = 100;    ///< start size of either constraint registry
inline constexpr int32_t polysegstart = 100;       ///< start size of `polysegs`
inline constexpr int32_t collisionareastart = 10;  ///< start size of `collisionareas`
inline constexpr int32_t ccollidestart = 100;      ///< start size of `ccollides`

// Growth steps of the registries, in positions.
inline constexpr int32_t verletgrowth = 300;        ///< growth step of `verlets`
inline constexpr int32_t constraintgrowth = 300;    ///< growth step of `constraints`
inline constexpr int32_t polyseggrowth = 100;       ///< growth step of `polysegs`
inline constexpr int32_t collisionareagrowth = 10;  ///< growth step of `collisionareas`
inline constexpr int32_t ccollidegrowth = 300;      ///< growth step of `ccollides`

/// Creates every registry and list. Call it before any other engine operation
/// (every Create throws std::logic_error without it); later calls return at
/// once and change nothing. Returns 0.
PHYSICS_API int32_t initphysics();

/// Returns the engine to its program-start state: registries and lists gone,
/// counters, `maxdiameter` and the last intersection 0, every setting at its
/// start value, and initphysics armed again. For applications and tests that
/// restart a world.
PHYSICS_API int32_t shutdownphysics();

}  // namespace physics
