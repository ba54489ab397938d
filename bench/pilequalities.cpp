/*
 * Prints one table that sets this engine, as written and under firmer settings, beside Box2D and
 * Chipmunk on the same rain at three sizes. For each size a base Run is made first, firm derives
 * the variants from copies of it, and qualityrow measures and prints the engines one after
 * another.
 */
#include <cstdint>
#include <cstdio>

#include <physics/physics.h>

#include <scenes/rain.h>
#include "measure.h"
#include "ourruns.h"
#include "peers/peers.h"
#include "pilequality.h"
#include "qualityrows.h"
#include "tables.h"

namespace bench {

void pilequalities() {
    std::printf(
        "## Pile quality: rain after 660 steps (step in milliseconds, median / 95th "
        "percentile)\n\n");
    std::printf("%s", qualityheader);
    // The peers take long at 20,000; their piles must still see every step.
    constexpr double qualitybudget = 240.0;
    for (int count : {1200, 5000, 20000}) {
        Run written = ours(physics::Broadphase::grid, [count] { scenes::buildrain(count); });
        // Set before firm is called, because firm copies the whole Run and its variants take their
        // figures function from here.
        written.figures = [count] {
            return asfigures(pilequality(ourrain(count), scenes::rainlayout(count)));
        };
        struct Engine {
            const char* name;
            Run run;
        };
        const auto firm = [&written](int32_t passes, int32_t parts) {
            Run run = written;
            // The new build function holds its own copy of the base one and runs it first, then
            // applies the settings to the scene.
            run.build = [build = written.build, passes, parts] {
                build();
                physics::contactpasses = passes;
                physics::substeps = parts;
                physics::sweepsegments = parts > 1 ? 1 : 0;
                // On for each variant, while swept segments come only with sub-steps: firm(8, 1)
                // changes the contact passes and the coincident pairs but leaves the sweep off.
                physics::separatecoincident = 1;
            };
            return run;
        };
        // Making this list builds no Box2D or Chipmunk world yet; those Runs hold functions that
        // do so when called.
        Engine engines[] = {
            {"this engine, as written", written},
            {"this engine, 8 contact passes, coincident separated", firm(8, 1)},
            {"this engine, 2 sub-steps, swept segments, coincident separated", firm(1, 2)},
            {"this engine, 4 sub-steps, swept segments, coincident separated", firm(1, 4)},
            {"this engine, 5 sub-steps, swept segments, coincident separated", firm(1, 5)},
            {"Box2D 2.4.1", peers::box2drain(count)},
            {"Chipmunk 7", peers::chipmunkrain(count)}};
        for (Engine& engine : engines) {
            // The loop takes engines by reference, so the budget is written into the Run that is
            // then measured.
            engine.run.budgetseconds = qualitybudget;
            qualityrow(count, engine.name, engine.run);
        }
    }
    std::printf("\n");
}

}  // namespace bench
