// step-cost: the time of stepphysics(1) on bench.py's world of 10 particles,
// called from C++, in nanoseconds per call (the median of 15 rounds), for
// bench.py to set beside the same call from Python.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <physics/physics.h>

int main() {
    physics::initphysics();
    physics::setbounds(0, 0, 800, 600);
    physics::setactivearea(0, 0, 800, 600);
    for (int i = 0; i < 10; ++i) {
        physics::Verlet::Create(100.0f + 20.0f * i, 100.0f, 5, 1, i + 1, 1, 0, 0, 0.1f);
    }
    physics::stepphysics(1000);
    constexpr int calls = 100000;
    std::vector<double> rounds;
    for (int round = 0; round < 15; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < calls; ++i) physics::stepphysics(1);
        const std::chrono::duration<double, std::nano> took =
            std::chrono::steady_clock::now() - start;
        rounds.push_back(took.count() / calls);
    }
    std::nth_element(rounds.begin(), rounds.begin() + 7, rounds.end());
    std::printf("%.1f\n", rounds[7]);
}
