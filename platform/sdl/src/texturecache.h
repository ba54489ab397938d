// The SDL textures of the drawing layer's images, made at first use and found
// again by the image's id. An image's textures live until it is forgotten or
// the cache (with its renderer) goes.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <utility>

#include "ownedtexture.h"
#include "platform/image.h"

namespace platform::sdl {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The image's pixels; nullptr when SDL cannot make the texture (an empty image, say).
    SDL_Texture* plain(const Image& image);
    // The image with every pixel of alpha `threshold` (0..255) or more made
    // opaque and the others transparent, sampled without smoothing so that
    // no edge becomes partly transparent again.
    SDL_Texture* masked(const Image& image, int threshold);
    void forget(const Image& image);

private:
    using Key = std::pair<std::uint64_t, int>;  // image id, mask threshold or -1

    SDL_Texture* make(const Image& image, int threshold);

    SDL_Renderer* renderer_;
    std::map<Key, OwnedTexture> textures_;
};

}  // namespace platform::sdl
