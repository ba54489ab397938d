/*
 * Renders strings to images once and finds them again by their text. SDL_ttf and the font are
 * opened in the constructor; if either fails, font_ stays null and each request returns nullptr.
 * The images' textures live in the shared texture cache, so an image dropped here is forgotten
 * there first, while its id can still be read.
 */
#include "textimages.h"

#include <cstddef>

#include "surfaceimage.h"

namespace platform::sdl {

extern const unsigned char defaultfont[];
extern const std::size_t defaultfont_size;

namespace {
constexpr int pointsize = 14;  // pixels from one line to the next, about 17
constexpr std::size_t keptimages = 64;
}  // namespace

TextImages::TextImages(TextureCache& textures) : textures_(textures), started_(TTF_Init() == 0) {
    if (!started_) return;
    SDL_RWops* data = SDL_RWFromConstMem(defaultfont, static_cast<int>(defaultfont_size));
    // The 1 hands `data` over to SDL_ttf, which closes it, so it is not freed here.
    font_ = TTF_OpenFontRW(data, 1, pointsize);
}

TextImages::~TextImages() {
    for (const auto& [text, image] : images_) textures_.forget(*image);
    if (font_) TTF_CloseFont(font_);
    if (started_) TTF_Quit();  // SDL_ttf counts its users
}

const Image* TextImages::image(std::string_view text) {
    if (text.empty() || !font_) return nullptr;
    std::string key(text);
    auto found = images_.find(key);
    if (found != images_.end()) return found->second.get();
    std::shared_ptr<Image> rendered = render(key);
    if (!rendered) return nullptr;
    // A new text that finds 64 kept drops them all, so a pointer returned earlier may be dead
    // after a later call. Rendering comes first, so a text that fails drops nothing.
    if (images_.size() >= keptimages) {
        for (const auto& [old, image] : images_) textures_.forget(*image);
        images_.clear();
    }
    return images_.emplace(std::move(key), std::move(rendered)).first->second.get();
}

std::shared_ptr<Image> TextImages::render(const std::string& text) {
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font_, text.c_str(), {255, 255, 255, 255});
    if (!glyphs) return nullptr;
    std::shared_ptr<Image> image = surfaceimage(glyphs);
    SDL_FreeSurface(glyphs);
    // Text hangs from its top-left corner whatever automidhandle says.
    if (image) image->sethandle(0, 0);
    return image;
}

}  // namespace platform::sdl
