/*
 * Runs the same rain once for each requested thread count, then prints every step time beside its
 * ratio to the fastest. Measuring finishes before printing starts, because the best median is
 * known only when all the rows are in.
 */
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <physics/physics.h>

#include <scenes/rain.h>
#include "measure.h"
#include "ourruns.h"
#include "tables.h"

namespace bench {

void threadcounts() {
    constexpr int raincount = 20000;
    std::printf(
        "## Threads asked of the parallel solver: the rain of 20,000 on the firm settings (step "
        "in milliseconds, median / 95th percentile of the 600 steps after 60)\n\n"
        "Each count in a process of its own; the solver runs no more threads than the "
        "machine's %u, whatever it is asked.\n\n",
        std::thread::hardware_concurrency());
    struct Row {
        int32_t threads;
        Timing timing;
    };
    std::vector<Row> rows;
    // Zero asks for the machine's own count and is labelled so in the table; 256 shows what a very
    // large request does.
    for (const int32_t threads : {1, 2, 3, 4, 8, 256, 0}) {
        Run run = ours(physics::Broadphase::grid, [threads] {
            scenes::buildrain(raincount);
            scenes::firmsettings();
            physics::solver = physics::Solver::parallel;
            physics::threads = threads;
        });
        run.budgetseconds = 120.0;
        rows.push_back({threads, measure(run)});
    }
    // Points into rows, so it is taken only after the last push_back, which could move them. It
    // stays null when every run was skipped, and the ratios then print as dashes.
    const Row* best = nullptr;
    for (const Row& row : rows) {
        if (!row.timing.skipped && (best == nullptr || row.timing.median < best->timing.median)) {
            best = &row;
        }
    }
    std::printf("| threads asked | step | median / best median |\n|---|---|---|\n");
    for (const Row& row : rows) {
        const std::string asked =
            row.threads == 0 ? "0 (the machine's)" : std::to_string(row.threads);
        std::printf("| %s | %s | %s |\n", asked.c_str(), cell(row.timing).c_str(),
                    best == nullptr ? "-" : ratio(row.timing, best->timing, 2).c_str());
    }
    std::printf("\n");
}

}  // namespace bench
