/*
 * Times every piece once per round on a steady clock and on the process's CPU clock, then reduces
 * each piece's lists to the figures in Turns, in the order of `work`.
 */
#include "inturns.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace bench {

namespace {

double median(std::vector<double> times) {
    if (times.empty()) return 0.0;
    std::sort(times.begin(), times.end());
    // An even count takes the upper of the two middle times: of 4, the third smallest.
    return times[times.size() / 2];
}

}  // namespace

Turns inturns(int rounds, const std::vector<std::function<void()>>& work) {
    std::vector<std::vector<double>> wall(work.size());
    std::vector<std::vector<double>> cpu(work.size());
    for (int round = 0; round < rounds; ++round) {
        for (size_t piece = 0; piece < work.size(); ++piece) {
            const auto start = std::chrono::steady_clock::now();
            const std::clock_t cpustart = std::clock();
            work[piece]();
            const std::clock_t cpuend = std::clock();
            const auto taken = std::chrono::steady_clock::now() - start;
            wall[piece].push_back(std::chrono::duration<double, std::milli>(taken).count());
            // Threads running side by side add up here, so CPU time can exceed the time on the
            // clock.
            cpu[piece].push_back(1000.0 * static_cast<double>(cpuend - cpustart) / CLOCKS_PER_SEC);
        }
    }
    Turns turns;
    for (size_t piece = 0; piece < work.size(); ++piece) {
        turns.wall.push_back(median(wall[piece]));
        turns.fastest.push_back(*std::min_element(wall[piece].begin(), wall[piece].end()));
        turns.cpu.push_back(median(cpu[piece]));
    }
    return turns;
}

}  // namespace bench
