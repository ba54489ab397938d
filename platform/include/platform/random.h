/// \file
/// The drawing layer's random source: one generator with a fixed start seed,
/// so a program that never seeds it draws the same numbers on every run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/api.h"

namespace platform {

/// Uniform in [min(low, high), max(low, high)); low when the two are equal.
PLATFORM_API double rnd(double low, double high);

/// Restarts the sequence; a program that never calls it gets the default seed.
PLATFORM_API void seedrnd(std::uint64_t seed);

/// Where the sequence stands, as text, for a program that saves its state.
PLATFORM_API std::string rndstate();

/// Puts the sequence back where rndstate() said it stood. Returns false, the
/// sequence unchanged, for text rndstate() cannot have given.
PLATFORM_API bool setrndstate(std::string_view state);

}  // namespace platform
