/*
 * Uploads an image's pixels once for each way it is drawn and keeps the textures in an ordered
 * map. As the image id leads the key, one image's textures lie side by side and can be dropped as
 * a range.
 */
#include "texturecache.h"

#include <vector>

namespace platform::sdl {

SDL_Texture* TextureCache::plain(const Image& image) {
    auto found = textures_.find({image.id(), -1});
    if (found != textures_.end()) return found->second.get();
    return make(image, -1);
}

SDL_Texture* TextureCache::masked(const Image& image, int threshold) {
    auto found = textures_.find({image.id(), threshold});
    if (found != textures_.end()) return found->second.get();
    return make(image, threshold);
}

void TextureCache::forget(const Image& image) {
    // For id 7 the range runs from (7, -1) up to, but not including, (8, -1): the plain texture
    // and each mask.
    const auto first = textures_.lower_bound({image.id(), -1});
    const auto end = textures_.lower_bound({image.id() + 1, -1});
    textures_.erase(first, end);
}

SDL_Texture* TextureCache::make(const Image& image, int threshold) {
    SDL_Texture* texture = SDL_CreateTexture(
        renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    // Nothing is stored on failure, so the next request tries again.
    if (!texture) return nullptr;
    std::vector<std::uint8_t> pixels = image.pixels();
    if (threshold >= 0) {
        for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) {
            // With a threshold of 128, alpha 127 becomes 0 and 128 becomes 255.
            pixels[alpha] = pixels[alpha] >= threshold ? 255 : 0;
        }
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), image.width() * 4);
    // From here the map owns the texture; callers only borrow it.
    textures_[{image.id(), threshold}].reset(texture);
    return texture;
}

}  // namespace platform::sdl
