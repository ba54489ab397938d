// The desktop's picture of the oval pattern (support/oval_pattern.h): drawn
// by SDL's software renderer into memory, written to standard output as
// rows of RGB bytes for the browser's test to compare with its canvas.
#include <SDL.h>

#include <platform/backend.h>
#include <platform/clock.h>
#include <platform/graphics.h>
#include <platform/sdl/rendererbackend.h>
#include <support/oval_pattern.h>

#include <cstdio>
#include <vector>

int main() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, ovalpattern::width, ovalpattern::height, 32, SDL_PIXELFORMAT_RGB24);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "ovalpixels_reference: %s\n", SDL_GetError());
        return 1;
    }
    {
        platform::sdl::RendererBackend backend(renderer, 60, platform::systemclock());
        const platform::ScopedBackend installed(backend);
        platform::cls();
        ovalpattern::draw();
        backend.flush();
    }
    std::vector<Uint8> rgb(static_cast<std::size_t>(ovalpattern::width) * ovalpattern::height * 3);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(),
                         ovalpattern::width * 3);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return std::fwrite(rgb.data(), 1, rgb.size(), stdout) == rgb.size() ? 0 : 1;
}
