// Pictures of the world: the engine's own drawing passes on SDL's software
// renderer, into memory, with no display.
#pragma once

#include <cstdint>

#include <pybind11/numpy.h>

namespace verletworld {

// Whether this build draws: SDL was found when it was built.
bool candraw();

// The world as drawphysics draws it on a black window of width by height
// pixels, as an RGBA array of shape (height, width, 4); RuntimeError where
// candraw() is false.
pybind11::array_t<std::uint8_t> drawworld(int32_t width, int32_t height);

}  // namespace verletworld
