// How well a pile holds: how deep its particles sink into one another, how
// many end up on top of one another or out of their box, and whether it has
// come to rest. Measured alike for this engine and its peers.
#pragma once

#include <vector>

#include <scenes/rain.h>

namespace bench {

// A particle as every engine can report it (world units; speed in units per step).
struct Disc {
    double x;
    double y;
    double radius;
    double speed;
};

struct PileQuality {
    double meanoverlap = 0.0;  // over the touching pairs
    double largestoverlap = 0.0;
    int touching = 0;    // pairs nearer than the sum of their radii
    int deep = 0;        // pairs overlapping by more than the larger radius
    int coincident = 0;  // pairs with centres within 0.1
    int outside = 0;     // centres beyond the box's walls or floor
    double meanspeed = 0.0;
};

PileQuality pilequality(const std::vector<Disc>& discs, const scenes::RainLayout& box);

// The quality as a run's figures, and back.
std::vector<double> asfigures(const PileQuality& quality);
PileQuality fromfigures(const std::vector<double>& figures);

// This engine's rain, the last `count` particles registered.
std::vector<Disc> ourrain(int count);

}  // namespace bench
