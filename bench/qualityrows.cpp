/*
 * Measures one run and prints it as a table row, reading the pile's quality back from the run's
 * figures.
 */
#include "qualityrows.h"

#include <cstdio>

#include "pilequality.h"

namespace bench {

void qualityrow(int count, const char* name, const Run& run) {
    const Timing timing = measure(run);
    if (timing.skipped) {
        // Six dashes stand in for the six quality columns, so the row keeps the table's nine.
        std::printf("| %d | %s | %s | - | - | - | - | - | - |\n", count, name,
                    cell(timing).c_str());
        return;
    }
    const PileQuality q = fromfigures(timing.figures);
    std::printf("| %d | %s | %s | %.2f | %.2f | %d / %d | %d | %d | %.4f |\n", count, name,
                cell(timing).c_str(), q.meanoverlap, q.largestoverlap, q.deep, q.touching,
                q.coincident, q.outside, q.meanspeed);
    std::fflush(stdout);
}

}  // namespace bench
