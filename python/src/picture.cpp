/*
 * Draws the world into a numpy array without a window. A surface in memory carries a software
 * renderer, and a backend on that renderer is installed while the engine's own passes draw; the
 * finished pixels are then read back into the array. The size is checked before anything is made,
 * and a failed surface, renderer or read raises an error carrying SDL's message.
 */
#include "picture.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include <physics/render.h>
#include <platform/backend.h>
#include <platform/clock.h>
#include <platform/graphics.h>
#include <platform/sdl/rendererbackend.h>

#include "session.h"

namespace py = pybind11;

namespace verletworld {

namespace {

// Larger pictures are refused before anything is allocated for them.
constexpr int32_t largestpicture = 1 << 14;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

[[noreturn]] void sdlfailed(const char* what) {
    throw std::runtime_error(std::string("draw: ") + what + ": " + SDL_GetError());
}

}  // namespace

bool candraw() {
    return true;
}

py::array_t<std::uint8_t> drawworld(int32_t width, int32_t height) {
    if (width < 1 || height < 1 || width > largestpicture || height > largestpicture) {
        throw py::value_error("draw: a picture is 1 to " + std::to_string(largestpicture) +
                              " pixels each way, not " + std::to_string(width) + " by " +
                              std::to_string(height));
    }
    // Declared before the renderer, and so freed after it: the renderer draws into this surface
    // until it is destroyed.
    const std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) sdlfailed("no surface");
    const std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
        SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) sdlfailed("no software renderer");
    py::array_t<std::uint8_t> picture({height, width, 4});
    {
        // The inner block ends the installation first and the backend next, while the renderer
        // they use is still alive.
        platform::sdl::RendererBackend backend(renderer.get(), 60, platform::systemclock());
        // The solver's threads paint the particles' rows, the same pixels.
        backend.setbandrunner(&physics::solverthreads());
        const platform::ScopedBackend installed(backend);
        platform::cls();
        physics::drawphysics();
        // Has to come before the read, so that drawing the backend still holds reaches the
        // renderer.
        backend.flush();
        // The pitch is four bytes a pixel with no padding, as the array is laid out: 640 pixels
        // wide makes rows of 2560 bytes.
        if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                 picture.mutable_data(), width * 4) != 0) {
            sdlfailed("reading the pixels");
        }
    }
    return picture;
}

}  // namespace verletworld
