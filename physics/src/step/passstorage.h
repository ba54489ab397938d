// What the step keeps from one step to the next, so that its storage is not
// made anew every step: the grid searches, the sweep's start positions, the
// two solvers, the parallel one with its threads, and the sleep stage's
// search. The islands themselves are the world's (sleep/sleepstate.h). The world's reset
// releases it together with the memory of a big world.
#pragma once

#include "parallel/parallelsolver.h"
#include "sleep/sleepstage.h"
#include "solver/nearbyparticles.h"
#include "solver/segmentgrid.h"
#include "solver/sequentialsolver.h"
#include "solver/stepstarts.h"
#include "workers/workers.h"

namespace physics::detail {

struct PassStorage {
    NearbyParticles particles;
    SegmentGrid segments;
    StepStarts starts;  // for the segment pass's sweep
    SequentialSolver sequential;
    Workers onethread{1, nullptr};  // the sequential solver's
    ParallelSolver parallel;
    SleepStage sleep;  // the islands' search and its sets
};

// The storage, made when a step first needs it.
PassStorage& passstorage();
// The storage if a step has made it, or null.
PassStorage* madepassstorage();
// Frees the storage, threads and all (clearworld).
void releasepassstorage();

}  // namespace physics::detail
