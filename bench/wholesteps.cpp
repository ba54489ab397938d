/*
 * Prints one table row per scene, setting this engine's grid search against the floor, the direct
 * walk and, where a matching scene exists, two other engines. Each row carries its own build
 * function, which the grid, floor and direct runs all use. The memory column comes from the grid
 * run alone, less a baseline taken once before any row.
 */
#include <cstdio>
#include <functional>
#include <string>

#include <physics/physics.h>

#include <scenes/cloth.h>
#include <scenes/rain.h>
#include "measure.h"
#include "ourruns.h"
#include "peers/peers.h"
#include "sandboxfill.h"
#include "tables.h"

namespace bench {

namespace {

using physics::Broadphase;

// Peaks are in kilobytes, hence the 1024: 2000 KB above the baseline over 20,000 particles is
// 102.4 bytes each.
double bytesperparticle(const Timing& t, long baseline, int particles) {
    return (t.peakkb - baseline) * 1024.0 / particles;
}

}  // namespace

void wholesteps() {
    const long baseline = baselinekb();
    std::printf(
        "Bytes per particle: peak resident memory of a run's process, less that of a "
        "process that builds nothing (%ld KB), over the particles.\n\n",
        baseline);
    std::printf("## Whole step, milliseconds per step (median / 95th percentile of 600 steps)\n\n");
    std::printf(
        "| scene | particles | ours, grid | floor | ours / floor | ours, direct | Box2D 2.4.1 | "
        "Chipmunk 7 | ours vs Box2D | ours vs Chipmunk | bytes per particle |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    struct Row {
        const char* name;
        // Written by hand beside the build; it divides the memory and sizes the peers' rain, so it
        // must match what the build makes.
        int particles;
        std::function<void()> build;
        bool rain;
        bool cloth;
    };
    const Row rows[] = {
        {"sandbox", 1214, sandboxwith(0), false, false},
        {"rain", 1200, [] { scenes::buildrain(1200); }, true, false},
        {"rain", 5000, [] { scenes::buildrain(5000); }, true, false},
        {"rain", 20000, [] { scenes::buildrain(20000); }, true, false},
        {"rain", 100000, [] { scenes::buildrain(100000); }, true, false},
        {"cloth 100 x 100", 10000, [] { scenes::buildcloth(scenes::clothlayout(100)); }, false,
         true},
    };
    for (const Row& row : rows) {
        const Timing grid = measure(ours(Broadphase::grid, row.build));
        // This floor takes a build function and returns a run; it is not the rounding function of
        // the maths library.
        const Timing plain = measure(floor(row.build));
        const Timing direct = measure(ours(Broadphase::direct, row.build));
        Timing box2d, chipmunk;
        // Both peers start as skipped with a dash for a note, so a scene they lack needs no case
        // of its own: the sandbox has neither, the cloth only Box2D.
        box2d.skipped = chipmunk.skipped = true;
        box2d.note = chipmunk.note = "-";
        if (row.rain) {
            box2d = measure(peers::box2drain(row.particles));
            chipmunk = measure(peers::chipmunkrain(row.particles));
        }
        if (row.cloth) box2d = measure(peers::box2dcloth(100));
        // Below 1 means the grid run is faster: 2 ms against a peer's 4 ms gives 0.500. A skipped
        // peer or a zero median gives a dash instead of a division.
        const auto share = [&grid](const Timing& peer) {
            if (peer.skipped || peer.median <= 0.0) return std::string("-");
            char text[32];
            std::snprintf(text, sizeof text, "%.3f", grid.median / peer.median);
            return std::string(text);
        };
        std::printf("| %s | %d | %s | %s | %s | %s | %s | %s | %s | %s | %.0f |\n", row.name,
                    row.particles, cell(grid).c_str(), cell(plain).c_str(),
                    ratio(grid, plain).c_str(), cell(direct).c_str(), cell(box2d).c_str(),
                    cell(chipmunk).c_str(), share(box2d).c_str(), share(chipmunk).c_str(),
                    bytesperparticle(grid, baseline, row.particles));
        std::fflush(stdout);
    }
    std::printf("\n");
}

}  // namespace bench
