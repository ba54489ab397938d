#include "platform/random.h"

#include <algorithm>
#include <cmath>

#include "mersennetwister.h"

namespace platform {
namespace {
constexpr std::uint64_t defaultseed = 0x5eed;

MersenneTwister64& generator() {
    static MersenneTwister64 engine(defaultseed);
    return engine;
}
}  // namespace

void seedrnd(std::uint64_t seed) {
    generator().reseed(seed);
}

std::string rndstate() {
    return generator().text();
}

bool setrndstate(std::string_view state) {
    const auto read = MersenneTwister64::fromtext(state);
    if (!read) return false;
    generator() = *read;
    return true;
}

double rnd(double low, double high) {
    const double lo = std::min(low, high);
    const double hi = std::max(low, high);
    if (lo == hi) return lo;
    // The top 53 bits make a double in [0, 1) with every value equally likely.
    const double unit = static_cast<double>(generator()() >> 11) * 0x1.0p-53;
    const double value = lo + unit * (hi - lo);
    // Rounding can carry lo + unit * (hi - lo) up to hi itself.
    return value < hi ? value : std::nextafter(hi, lo);
}

}  // namespace platform
