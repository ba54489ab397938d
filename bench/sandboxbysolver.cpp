/*
 * Prints a table with one row for each solver setting, timing the step on a sandbox of 20,000
 * particles. Each setting is applied before the sandbox is filled, so the fill itself runs under
 * it and the scenes may differ by the time they are timed. The particle count and mean speed
 * beside each timing show what was being stepped.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <physics/physics.h>

#include "measure.h"
#include "ourruns.h"
#include "sandboxfill.h"
#include "tables.h"

namespace bench {

void sandboxbysolver() {
    std::printf(
        "### The sandbox filled to 20,000 by C every 8 frames, each solver filling its own "
        "(step in milliseconds, median / 95th percentile of 100 steps after 60)\n\n"
        "| solver | step | particles | mean speed |\n|---|---|---|---|\n");
    // Speed is the distance between a particle's current and previous positions. The count goes
    // first and the mean second, the order in which the row reads them.
    const auto meanspeed = [] {
        double speeds = 0.0;
        for (int32_t i = 0; i < physics::verletcount; ++i) {
            const physics::Verlet& v = *physics::verlets[i];
            speeds += std::hypot(v.X - v.OX, v.Y - v.OY);
        }
        // Keeps an empty world from dividing by zero.
        const double count = std::max(physics::verletcount, 1);
        return std::vector<double>{static_cast<double>(physics::verletcount), speeds / count};
    };
    struct Choice {
        const char* name;
        physics::Solver solver;
        int32_t threads;
    };
    for (const Choice& choice : {Choice{"written", physics::Solver::written, 1},
                                 Choice{"parallel, 1 thread", physics::Solver::parallel, 1},
                                 Choice{"parallel, 2 threads", physics::Solver::parallel, 2}}) {
        Run run = ours(physics::Broadphase::grid, [choice] {
            physics::solver = choice.solver;
            physics::threads = choice.threads;
            sandboxwith(20000)();
        });
        run.steps = 100;
        run.figures = meanspeed;
        run.budgetseconds = 240.0;
        const Timing timing = measure(run);
        if (timing.skipped) {
            // A skipped run prints dashes, and its figures are not read.
            std::printf("| %s | %s | - | - |\n", choice.name, cell(timing).c_str());
            continue;
        }
        std::printf("| %s | %s | %.0f | %.1f |\n", choice.name, cell(timing).c_str(),
                    timing.figures.at(0), timing.figures.at(1));
        // Shows the finished row before the next long run starts, even when the output goes to a
        // pipe.
        std::fflush(stdout);
    }
    std::printf("\n");
}

}  // namespace bench
