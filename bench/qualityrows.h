// The rows of the tables that set a run's step time beside how well its
// rain's piles hold.
#pragma once

#include "measure.h"

namespace bench {

// What the columns hold, and the table's head.
inline constexpr const char* qualityheader =
    "Overlaps in world units (radius 3); deep: pairs overlapping by more than a radius; "
    "coincident: centres within 0.1; speed in units per step.\n\n"
    "| particles | engine | step | mean overlap | largest overlap | deep pairs / touching | "
    "coincident | out of the box | mean speed |\n|---|---|---|---|---|---|---|---|---|\n";

// One run's step time and its pile's quality, as a row of the table.
void qualityrow(int count, const char* name, const Run& run);

}  // namespace bench
