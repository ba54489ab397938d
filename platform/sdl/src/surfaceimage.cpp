/*
 * Copies a surface into an image of tightly packed RGBA bytes by way of a converted surface, which
 * is freed here; the caller's own surface stays the caller's to free.
 */
#include "surfaceimage.h"

#include <cstring>
#include <vector>

namespace platform::sdl {

std::shared_ptr<Image> surfaceimage(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row, since the surface's pitch may be larger than the 4 * w bytes an image
        // keeps for a row.
        std::memcpy(pixels.data() + row * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + rgba->pitch * y, row);
    }
    SDL_UnlockSurface(rgba);
    auto image = std::make_shared<Image>(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace platform::sdl
