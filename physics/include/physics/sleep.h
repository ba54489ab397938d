/// \file
/// Sleep: islands of particles at rest that cost almost nothing until
/// something wakes them. Off at program start (`sleepislands` in
/// settings.h), which leaves the step exactly as written.
///
/// An island is a set of particles whose `active` is 1, joined by
/// constraints and by touching (their boxes, each grown by a quarter of its
/// radius and stretched over the particle's move in a step, overlap, and they
/// may collide). An island sleeps as a whole once every particle in it has
/// moved less than `sleepspeed` over each of `sleepsteps` steps in a row; a
/// particle near, or linked to, a fixed particle or a segment that moved is
/// not still. On falling asleep a particle's previous position is set to its
/// position and its VX and VY to 0. A sleeping particle is not integrated,
/// pushed, clamped or relaxed, and the engine writes none of its fields; it
/// is still drawn, found by the queries and held by contact records and
/// collision areas as it is.
///
/// An island wakes whole, and takes part in the whole step it wakes in, when
/// a step begins and:
/// - an awake particle could touch one of its particles within the step;
/// - the application changed a field of one of its particles that decides
///   how it moves or what it touches (X, Y, OX, OY, Siz, mass, friccr,
///   active, ghost, ID), by a method or directly, or created a particle
///   that touches one;
/// - one of its particles was removed, or a constraint of it was created,
///   removed or broken;
/// - a segment or fixed particle near it (or linked to it) moved, was
///   created or was removed;
/// - gravity, damping, the bounds, the active area or `exclusionlist`
///   changed: then every island wakes;
/// - `sleepislands` was set to 0: every island wakes.
///
/// wake() and wakeall() wake at once. A snapshot holds every island and
/// count, so a resumed run sleeps and wakes as the straight one.
#pragma once

#include <cstdint>

#include "physics/api.h"

namespace physics {

class Verlet;

/// How many registered particles sleep now.
PHYSICS_API int32_t sleepingparticles();

/// 1 when v is registered and sleeps, else 0.
PHYSICS_API int32_t sleeping(const Verlet& v);

/// Wakes v's island now. An awake v starts counting its still steps again,
/// so its island sleeps no sooner than `sleepsteps` steps from now. A
/// particle that is not registered is left alone. Returns 0.
PHYSICS_API int32_t wake(const Verlet& v);

/// Wakes every island now and starts every particle's count of still steps
/// again. Returns 0.
PHYSICS_API int32_t wakeall();

}  // namespace physics
