/*
 * Compares the peak of a rain run with what stays resident once its world is shut down, beside a
 * process that shuts down without building one.
 */
#include <cstdio>
#include <vector>

#include <physics/physics.h>

#include <scenes/rain.h>
#include "measure.h"
#include "ourruns.h"
#include "tables.h"

namespace bench {

void memoryreturned() {
    std::printf("## Memory given back by shutdownphysics, KB resident\n\n");
    // Passed as the run's figures, so that it executes in the child after the last step, where the
    // world's memory is held.
    const auto afterwards = [] {
        physics::shutdownphysics();
        return std::vector<double>{static_cast<double>(residentkb())};
    };
    const Timing empty = measure({[] {}, [] { return 0.0; }, 0, 1, 60.0, afterwards});
    const Timing rain =
        measure({world(physics::Broadphase::grid, [] { scenes::buildrain(100000); }),
                 whole([] { physics::stepphysics(1); }), 0, 60, 600.0, afterwards});
    std::printf(
        "| world | at its largest | after shutdownphysics | a process that built nothing |\n");
    std::printf("|---|---|---|---|\n| rain of 100,000, 60 steps | %ld | %.0f | %.0f |\n\n",
                rain.peakkb, rain.figures.at(0), empty.figures.at(0));
}

}  // namespace bench
