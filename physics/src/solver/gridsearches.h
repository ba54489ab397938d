// What the grid searches keep from one pass to the next, so that their
// storage is not made anew every step. The world owns it, and
// shutdownphysics releases it together with the memory of a big world.
#pragma once

#include "nearbyparticles.h"
#include "segmentgrid.h"

namespace physics::detail {

struct GridSearches {
    NearbyParticles particles;
    SegmentGrid segments;
};

// The world's grid searches, made when a pass first needs them.
GridSearches& gridsearches();

}  // namespace physics::detail
