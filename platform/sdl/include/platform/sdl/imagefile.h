/// \file
/// Images from files, through SDL2_image.
#pragma once

#include <memory>
#include <string>

#include "platform/api.h"
#include "platform/image.h"

namespace platform::sdl {

/// Either an image, or why there is none.
struct LoadedImage {
    std::shared_ptr<Image> image;  ///< the image; null when it did not load
    std::string error;             ///< empty when the image loaded

    /// Whether the image loaded.
    explicit operator bool() const { return image != nullptr; }
};

/// Loads a PNG (or another format SDL2_image reads). The image's handle
/// follows automidhandle, as for every image made.
PLATFORM_API LoadedImage loadimage(const std::string& path);

}  // namespace platform::sdl
