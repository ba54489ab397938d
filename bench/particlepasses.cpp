/*
 * Times the particle pass alone on the grid and on the direct broadphase, and prints both with
 * their ratio. particlepass makes a Run whose step function takes its own time and returns it, so
 * the rest of the step runs without being counted. particlepasses feeds it three scenes, measuring
 * each scene once per broadphase.
 */
#include <chrono>
#include <cstdio>
#include <functional>

#include <physics/physics.h>

#include <scenes/rain.h>
#include "measure.h"
#include "ourruns.h"
#include "sandboxfill.h"
#include "tables.h"

namespace bench {

namespace {

using physics::Broadphase;

// Only the particle pass of each step is timed.
Run particlepass(Broadphase broadphase, std::function<void()> build, int steps) {
    return {world(Broadphase::grid,
                  [broadphase, build] {
                      // The broadphase under test is set after build, so the 60 settling steps
                      // that the rain rows take inside build come before the switch.
                      build();
                      physics::broadphase = broadphase;
                  }),
            [] {
                const auto start = std::chrono::steady_clock::now();
                physics::updateverlets();
                const auto end = std::chrono::steady_clock::now();
                // Constraints and segments still run after the clock has stopped, so the next
                // particle pass starts from positions they have corrected.
                physics::relaxconstraints();
                physics::collidepolysegs();
                return std::chrono::duration<double, std::milli>(end - start).count();
            },
            2, steps};
}

}  // namespace

void particlepasses() {
    std::printf("## Particle pass alone, milliseconds per step (median / 95th percentile)\n\n");
    std::printf("| scene | particles | grid | direct | direct / grid |\n|---|---|---|---|---|\n");
    struct Row {
        const char* name;
        int particles;
        std::function<void()> build;
        // Steps for the direct broadphase, cut from 600 to 3 as the scenes grow; the grid gets 600
        // in each row.
        int directsteps;
    };
    const Row rows[] = {
        {"sandbox + 2 blocks", 1414, sandboxwith(1414, 30), 600},
        {"rain", 20000,
         [] {
             scenes::buildrain(20000);
             physics::stepphysics(60);
         },
         20},
        {"rain", 100000,
         [] {
             scenes::buildrain(100000);
             physics::stepphysics(60);
         },
         3},
    };
    for (const Row& row : rows) {
        const Timing grid = measure(particlepass(Broadphase::grid, row.build, 600));
        const Timing direct = measure(particlepass(Broadphase::direct, row.build, row.directsteps));
        std::printf("| %s | %d | %s | %s | %s |\n", row.name, row.particles, cell(grid).c_str(),
                    cell(direct).c_str(), ratio(direct, grid).c_str());
        // Shows each finished row while the next, perhaps much longer, is measured.
        std::fflush(stdout);
    }
    std::printf("\n");
}

}  // namespace bench
