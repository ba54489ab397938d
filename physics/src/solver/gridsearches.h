// What the collision passes keep from one pass to the next, so that their
// storage is not made anew every step. The world owns it, and
// shutdownphysics releases it together with the memory of a big world.
#pragma once

#include "nearbyparticles.h"
#include "segmentgrid.h"
#include "stepstarts.h"

namespace physics::detail {

struct GridSearches {
    NearbyParticles particles;
    SegmentGrid segments;
    StepStarts starts;  // for the segment pass's sweep
};

// The world's grid searches, made when a pass first needs them.
GridSearches& gridsearches();

}  // namespace physics::detail
