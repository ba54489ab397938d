/*
 * Prints one row for the full sandbox: our step, the floor measured on the same scene, their
 * ratio, and the cost of the drawing passes. All three measurements use the same builder, so they
 * start from the same kind of scene.
 */
#include <chrono>
#include <cstdio>

#include <physics/physics.h>

#include "measure.h"
#include "nullbackend.h"
#include "ourruns.h"
#include "sandboxfill.h"
#include "tables.h"

namespace bench {

void sandboxframes() {
    std::printf(
        "## The sandbox at 20,000 particles, milliseconds per frame (median / 95th "
        "percentile)\n\n");
    const auto build = sandboxwith(20000);
    const Timing step = measure(ours(physics::Broadphase::grid, build));
    const Timing plain = measure(floor(build));
    // Static, so that the pointer handed to the drawing layer stays valid after this function
    // returns.
    static NullBackend screen;
    const Timing drawing =
        measure({world(physics::Broadphase::grid,
                       [build] {
                           build();
                           platform::setbackend(&screen);
                       }),
                 [] {
                     // The step moves the scene on but stays outside the clock; the returned
                     // milliseconds cover the three passes alone.
                     physics::stepphysics(1);
                     const auto start = std::chrono::steady_clock::now();
                     physics::drawconstraints();
                     physics::drawverlets();
                     physics::drawpolysegs();
                     const auto end = std::chrono::steady_clock::now();
                     return std::chrono::duration<double, std::milli>(end - start).count();
                 }});
    std::printf(
        "| step | floor | step / floor | drawing passes | frame budget at 60 per second |\n");
    // 16.7 is 1000 ms / 60, rounded.
    std::printf("|---|---|---|---|---|\n| %s | %s | %s | %s | 16.7 |\n\n", cell(step).c_str(),
                cell(plain).c_str(), ratio(step, plain).c_str(), cell(drawing).c_str());
}

}  // namespace bench
