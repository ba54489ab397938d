/*
 * Decodes an image file with SDL_image into an Image, or returns a null image and an error naming
 * the path.
 */
#include "platform/sdl/imagefile.h"

#include <SDL_image.h>

#include "surfaceimage.h"

namespace platform::sdl {

LoadedImage loadimage(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return {nullptr, "cannot load the image '" + path + "': " + IMG_GetError()};
    std::shared_ptr<Image> image = surfaceimage(loaded);
    // Freed before the check, so both returns below release it.
    SDL_FreeSurface(loaded);
    if (!image) {
        return {nullptr, "cannot convert the image '" + path + "' to RGBA: " + SDL_GetError()};
    }
    return {image, ""};
}

}  // namespace platform::sdl
