// Text in the default font, built into the library, as images of white
// pixels on transparent ones, which the drawing layer tints with its colour.
// The images of the strings drawn lately are kept, since a program draws
// mostly the same text frame after frame.
#pragma once

#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/image.h"
#include "texturecache.h"

namespace platform::sdl {

class TextImages {
public:
    explicit TextImages(TextureCache& textures);
    ~TextImages();
    TextImages(const TextImages&) = delete;
    TextImages& operator=(const TextImages&) = delete;

    // The text with its handle at its top-left corner; nullptr for empty
    // text or when SDL_ttf cannot render it.
    const Image* image(std::string_view text);

private:
    std::shared_ptr<Image> render(const std::string& text);

    TextureCache& textures_;
    bool started_;  // TTF_Init succeeded
    TTF_Font* font_ = nullptr;
    std::unordered_map<std::string, std::shared_ptr<Image>> images_;
};

}  // namespace platform::sdl
