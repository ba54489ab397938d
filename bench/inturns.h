// Pieces of work timed in turns: each once a round, one after another, for a
// number of rounds, so that a machine whose speed wanders from minute to
// minute slows every piece alike.
#pragma once

#include <functional>
#include <vector>

namespace bench {

// The median milliseconds each piece took, on the clock and in CPU time (of
// every thread of the process).
struct Turns {
    std::vector<double> wall;
    std::vector<double> cpu;
};

Turns inturns(int rounds, const std::vector<std::function<void()>>& work);

}  // namespace bench
