/*
 * Compares one and two threads inside a single world by switching the thread count every ten
 * steps. The replaced step function sorts its times into two lists, and the figures function later
 * turns those lists into two medians. Both share the lists and the step counter through shared
 * pointers, so copies of the run's functions still see the same data.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <vector>

#include <physics/physics.h>

#include <scenes/rain.h>
#include "measure.h"
#include "ourruns.h"
#include "tables.h"

namespace bench {

void threadsinturn() {
    std::printf(
        "### One world, its steps in turns of ten on 1 and on 2 threads (5 sub-steps, swept "
        "segments, coincident separated; median milliseconds of the 600 steps after 60)\n\n"
        "| particles | 1 thread | 2 threads | 1 thread / 2 threads |\n|---|---|---|---|\n");
    constexpr int turn = 10;
    for (int count : {20000, 100000}) {
        using Times = std::array<std::vector<double>, 2>;
        auto times = std::make_shared<Times>();
        auto taken = std::make_shared<int>(0);
        Run run = ours(physics::Broadphase::grid, [count] {
            scenes::buildrain(count);
            physics::solver = physics::Solver::parallel;
            physics::substeps = 5;
            physics::sweepsegments = 1;
            physics::separatecoincident = 1;
        });
        const int warmup = run.warmup;
        // The init-capture copies the original step before run.step is overwritten, so the wrapper
        // calls that one and not itself.
        run.step = [times, taken, warmup, step = run.step] {
            // Steps 0 to 9 give 0, 10 to 19 give 1, and 20 to 29 give 0 again.
            const int which = (*taken / turn) % 2;
            physics::threads = which + 1;
            const double milliseconds = step();
            // Dropping the first step of each ten leaves 270 times per thread count out of 600.
            if (*taken >= warmup && *taken % turn != 0) (*times)[which].push_back(milliseconds);
            ++*taken;
            return milliseconds;
        };
        run.figures = [times] {
            std::vector<double> medians;
            for (std::vector<double>& each : *times) {
                std::sort(each.begin(), each.end());
                medians.push_back(each.empty() ? 0.0 : each[each.size() / 2]);
            }
            return medians;
        };
        run.budgetseconds = 240.0;
        const Timing timing = measure(run);
        if (timing.skipped) {
            std::printf("| %d | %s | - | - |\n", count, cell(timing).c_str());
            continue;
        }
        const double one = timing.figures.at(0);
        const double two = timing.figures.at(1);
        std::printf("| %d | %.3f | %.3f | %.2f |\n", count, one, two, one / two);
        std::fflush(stdout);
    }
    std::printf("\n");
}

}  // namespace bench
