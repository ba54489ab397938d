/*
 * Times a simulation step, a save and a restore of the same sandbox fill as three runs and prints
 * them as one table row. The save and restore runs are copies of the step run with only their
 * timed work replaced. Their medians are then added and set against the step's, to show what a
 * save and restore cost in steps.
 */
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include <physics/physics.h>

#include "measure.h"
#include "ourruns.h"
#include "sandboxfill.h"
#include "tables.h"

namespace bench {

void snapshots() {
    std::printf(
        "## Snapshots of the sandbox at 20,000 particles, milliseconds (median / 95th "
        "percentile)\n\n");
    const auto build = sandboxwith(20000);
    const auto timed = [](const std::function<void()>& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };
    const auto bytesperparticle = [] {
        return std::vector<double>{static_cast<double>(physics::saveworld().size()) /
                                   physics::verletcount};
    };
    Run step = ours(physics::Broadphase::grid, build);
    Run save = step;
    save.step = [timed] {
        // The step stays outside the timer; it only gives each save a changed world to write.
        physics::stepphysics(1);
        return timed([] { physics::saveworld(); });
    };
    save.figures = bytesperparticle;
    Run restore = step;
    restore.step = [timed] {
        physics::stepphysics(1);
        // The snapshot is also taken before the clock starts, so the figure covers restoreworld
        // alone.
        const std::vector<std::uint8_t> bytes = physics::saveworld();
        return timed([&bytes] { physics::restoreworld(bytes); });
    };
    for (Run* run : {&step, &save, &restore}) run->steps = 100;
    const Timing stepping = measure(step);
    const Timing saving = measure(save);
    const Timing restoring = measure(restore);
    const bool measured = !stepping.skipped && !saving.skipped && !restoring.skipped;
    std::printf(
        "| step | save | restore | (save + restore) / step | bytes per particle |\n"
        "|---|---|---|---|---|\n");
    if (!measured) {
        std::printf("| %s | %s | %s | - | - |\n\n", cell(stepping).c_str(), cell(saving).c_str(),
                    cell(restoring).c_str());
        return;
    }
    // Medians of 0.5 to save and 1.5 to restore against a step of 4 print 0.50.
    std::printf("| %s | %s | %s | %.2f | %.1f |\n\n", cell(stepping).c_str(), cell(saving).c_str(),
                cell(restoring).c_str(), (saving.median + restoring.median) / stepping.median,
                saving.figures.at(0));
}

}  // namespace bench
