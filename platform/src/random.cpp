#include "platform/random.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

namespace platform {
namespace {
constexpr std::uint64_t defaultseed = 0x5eed;

std::mt19937_64& generator() {
    static std::mt19937_64 engine(defaultseed);
    return engine;
}
}  // namespace

void seedrnd(std::uint64_t seed) {
    generator().seed(seed);
}

std::string rndstate() {
    std::ostringstream text;
    text << generator();
    return text.str();
}

bool setrndstate(std::string_view state) {
    std::istringstream text{std::string(state)};
    std::mt19937_64 read;
    text >> read;
    // Nothing may follow the state but the end.
    if (text.fail() || !(text >> std::ws).eof()) return false;
    generator() = read;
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
