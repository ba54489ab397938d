/*
 * Prints a table that compares the two contact solvers on rains of four sizes, then calls
 * threadsinturn and sandboxbysolver for what follows it. Each row is a Run whose build function
 * sets up the scene with its own solver, thread and sub-step settings; qualityrow measures it and
 * prints the step time beside the figures of the pile it left.
 */
#include <cstdint>
#include <cstdio>
#include <string>

#include <physics/physics.h>

#include <scenes/rain.h>
#include "measure.h"
#include "ourruns.h"
#include "pilequality.h"
#include "qualityrows.h"
#include "tables.h"

namespace bench {

void parallelsolver() {
    std::printf(
        "## The parallel solver: rain after 660 steps (step in milliseconds, median / 95th "
        "percentile)\n\n");
    std::printf("%s", qualityheader);
    for (int count : {1200, 5000, 20000, 100000}) {
        const auto rain = [count](physics::Solver solver, int32_t threads, int32_t parts) {
            // Everything is captured by value, because the Run keeps this function and calls it
            // after the lambda around it has returned.
            Run run = ours(physics::Broadphase::grid, [=] {
                scenes::buildrain(count);
                physics::solver = solver;
                physics::threads = threads;
                physics::substeps = parts;
                // Swept segments and separated coincident particles go together with sub-steps:
                // parts of 1 leaves both at 0, parts of 5 sets both to 1.
                physics::sweepsegments = parts > 1 ? 1 : 0;
                physics::separatecoincident = parts > 1 ? 1 : 0;
            });
            run.figures = [count] {
                return asfigures(pilequality(ourrain(count), scenes::rainlayout(count)));
            };
            run.budgetseconds = 240.0;
            return run;
        };
        using physics::Solver;
        qualityrow(count, "written, 1 sub-step", rain(Solver::written, 1, 1));
        qualityrow(count, "written, 5 sub-steps", rain(Solver::written, 1, 5));
        for (int32_t threads : {1, 2}) {
            for (int32_t parts : {1, 5}) {
                // Builds names such as "parallel, 2 threads, 5 sub-steps".
                const std::string name = "parallel, " + std::to_string(threads) +
                                         (threads == 1 ? " thread, " : " threads, ") +
                                         std::to_string(parts) +
                                         (parts == 1 ? " sub-step" : " sub-steps");
                qualityrow(count, name.c_str(), rain(Solver::parallel, threads, parts));
            }
        }
    }
    std::printf("\n");
    threadsinturn();
    sandboxbysolver();
}

}  // namespace bench
