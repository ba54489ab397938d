// Ovals drawn as stamps: an unturned, unscaled oval whose box is whole pixels
// covers the same pixels wherever it is drawn, so each size in use is drawn
// once into an atlas texture (white inside, transparent black outside) and
// copied from there, tinted by the vertex colour. A copy costs about as much
// as its pixels; the triangle mesh costs a triangle fill per row. The atlas
// also holds a block of white, which tints to exactly the vertex colour, for
// triangles drawn in the same SDL call as the stamps.
#pragma once

#include <SDL.h>

#include <map>
#include <optional>
#include <utility>

#include "drawbatch.h"
#include "ovalpicture.h"
#include "ownedtexture.h"

namespace platform::sdl {

class OvalStamps {
public:
    // The largest box, in pixels each way, drawn from a stamp: the largest
    // whose rows are kept (ovalpicture.h), as a stamp is one.
    static constexpr int largest = largestkeptshape;

    explicit OvalStamps(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The atlas, made at first use; nullptr when SDL cannot make it.
    SDL_Texture* atlas();
    // Where the oval of a `width` by `height` box (1..largest each) lies in
    // the atlas, drawn there at first use; the atlas must exist. When the
    // atlas is full it starts again empty, after drawing what `pending`
    // holds, which may use the stamps it forgets.
    SDL_Rect find(int width, int height, DrawBatch& pending);
    // The texture coordinate of the middle of the white block.
    static SDL_FPoint white();
    // Adds to `mesh` the stamp `source` as one quad with its top-left corner
    // at (x, y), tinted by `color`.
    static void addquad(Mesh& mesh, const SDL_Rect& source, int x, int y, SDL_Color color);

private:
    void restart();  // with no stamp, only the white block
    std::optional<SDL_Rect> place(int width, int height);
    void draw(const SDL_Rect& where);

    SDL_Renderer* renderer_;
    OwnedTexture atlas_;
    std::map<std::pair<int, int>, SDL_Rect> stamps_;  // by width and height
    // Shelves of stamps, filled left to right, one under the other.
    SDL_Point shelf_{0, 0};  // where the next stamp goes on the open shelf
    int shelfheight_ = 0;    // the open shelf's tallest stamp
};

}  // namespace platform::sdl
