// A build without SDL: worlds step, but are not drawn.
#include "picture.h"

#include <stdexcept>

namespace verletworld {

bool candraw() {
    return false;
}

pybind11::array_t<std::uint8_t> drawworld(int32_t, int32_t) {
    throw std::runtime_error(
        "draw: this build has no pictures; build it where SDL2, SDL2_ttf, SDL2_image and "
        "fonts-dejavu-core are installed");
}

}  // namespace verletworld
