// Pieces of work timed in turns: each once a round, one after another, for a
// number of rounds, so that a machine whose speed wanders from minute to
// minute slows every piece alike.
#pragma once

#include <functional>
#include <vector>

namespace bench {

// The milliseconds each piece took: the median on the clock, the fastest
// round on the clock (the one the machine's other work disturbed least), and
// the median in CPU time of every thread of the process.
struct Turns {
    std::vector<double> wall;
    std::vector<double> fastest;
    std::vector<double> cpu;
};

Turns inturns(int rounds, const std::vector<std::function<void()>>& work);

}  // namespace bench
