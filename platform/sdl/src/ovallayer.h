// Opaque ovals painted, row by row, into a picture of the whole output that
// is transparent wherever nothing is painted, then copied over the frame in
// one SDL call. An opaque oval replaces every pixel it covers, so painting a
// run of them in order and copying the picture gives the pixels of drawing
// each one, whatever its size, turn or scale; and a renderer that pays for
// each triangle (Mesa's, in software) pays for one rectangle.
//
// The ovals are kept until the copy, then painted a band of rows at a time:
// each row still takes its ovals in the order they came, so the bands can be
// painted at once on an application's threads with the same pixels.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "ownedtexture.h"
#include "placement.h"
#include "platform/bandrunner.h"

namespace platform::sdl {

class OvalLayer {
public:
    explicit OvalLayer(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Makes the picture the size of `area`, the whole output, unless it is,
    // drawing what was painted first; false when SDL cannot. Call it before
    // painting.
    bool fit(const SDL_Rect& area);
    // Paints the ellipse inscribed in the box from the placement's anchor,
    // `width` by `height` before the placement's scale and rotation, opaque
    // in `color`, over what the layer holds. `samewherever`: the oval is
    // stampable (ovalroute.h) and its box meets the picture, so its rows are
    // those of its size at the origin, moved.
    void paint(const Placement& placement, float width, float height, SDL_Color color,
               bool samewherever);
    bool empty() const { return ovals_.empty(); }
    // Copies what is painted over the frame, then clears it; false when no
    // oval reached a pixel of it, and nothing was copied.
    bool draw();
    // Where the bands are painted; on the drawing thread when null.
    void setbandrunner(BandRunner* runner) { runner_ = runner; }

private:
    // A row of an oval's pixels, from its box's corner.
    struct ShapeRow {
        int row, left, right;
    };
    using Shape = std::vector<ShapeRow>;
    // Small, as the bands read a hundred thousand of them a frame.
    struct Oval {
        Uint32 texel;
        // When it looks the same wherever it is: its whole-pixel corner, and
        // its size's rows in `shapes_`; otherwise `shape` is -1 - its place
        // in `turned_`.
        int x, y;
        int32_t shape;
    };
    // An oval that is turned, scaled, or not on whole pixels.
    struct Turned {
        Placement placement;
        float width, height;
    };
    // The rectangle a band painted; empty when top > bottom.
    struct Painted {
        int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
        bool empty() const { return top > bottom; }
        void add(int row, int first, int last) {
            left = std::min(left, first);
            right = std::max(right, last);
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
    };
    // Enough for two threads or eight to share, few enough that an oval is
    // seldom in two.
    static constexpr int32_t bandcount = 16;

    // The rows of band `band`.
    SDL_Rect bandrows(int32_t band) const;
    // The band that row `row` is in, held to the bands.
    int32_t bandof(float row) const;
    int32_t shape(int width, int height);
    Painted paintband(int32_t band);

    SDL_Renderer* renderer_;
    BandRunner* runner_ = nullptr;
    OwnedTexture texture_;
    SDL_Rect area_{0, 0, 0, 0};
    std::vector<Uint32> pixels_;  // ARGB8888, area_.w by area_.h
    std::vector<Oval> ovals_;     // since the last copy, in order
    std::vector<Turned> turned_;
    // The sizes of box met so far, each made once: a crowd has one or a few.
    std::vector<Shape> shapes_;
    std::map<std::pair<int, int>, int32_t> shapeof_;
    std::pair<int, int> lastsize_{0, 0};  // the size of the last oval, and its shape
    int32_t lastshape_ = -1;
    // Per band, the ovals that may reach its rows, in order.
    std::array<std::vector<int32_t>, bandcount> inband_;
};

}  // namespace platform::sdl
