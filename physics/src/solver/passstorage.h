// What the collision passes keep from one pass to the next, so that their
// storage is not made anew every step: the grid searches, the sweep's start
// positions, and the parallel solver with its threads. The world owns it,
// and shutdownphysics releases it together with the memory of a big world.
#pragma once

#include "nearbyparticles.h"
#include "parallel/parallelsolver.h"
#include "segmentgrid.h"
#include "stepstarts.h"

namespace physics::detail {

struct PassStorage {
    NearbyParticles particles;
    SegmentGrid segments;
    StepStarts starts;        // for the segment pass's sweep
    ParallelSolver parallel;  // with its threads
};

// The world's pass storage, made when a pass first needs it.
PassStorage& passstorage();

}  // namespace physics::detail
