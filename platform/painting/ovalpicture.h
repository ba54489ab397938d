// Opaque ovals painted, row by row, into a picture of the whole output that
// is transparent wherever nothing is painted; a backend then lays the
// painted rectangle over its frame in one call. An opaque oval replaces
// every pixel it covers, so painting a run of them in order and laying the
// picture over the frame gives the pixels of drawing each one, whatever its
// size, turn or scale, and on the desktop and in the browser alike.
//
// The ovals are kept until the picture is painted, then painted a band of
// rows at a time: each row still takes its ovals in the order they came, so
// the bands can be painted at once on an application's threads with the
// same pixels.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "pixelrect.h"
#include "placement.h"
#include "platform/bandrunner.h"

namespace platform {

// The largest box, in pixels each way, whose rows are worked out once for
// its size and kept.
inline constexpr int largestkeptshape = 64;

// Whether the box from (x, y), `width` by `height`, is whole pixels and
// 1..largestkeptshape each way: its oval, unturned and unscaled, covers the
// same pixels wherever its corner is.
bool wholepixelbox(float x, float y, float width, float height);

class OvalPicture {
public:
    // Makes the picture cover `area`, the whole output, transparent, and
    // forgets any oval kept.
    void resize(const PixelRect& area);
    const PixelRect& area() const { return area_; }

    // Keeps the ellipse inscribed in the box from the placement's anchor,
    // `width` by `height` before the placement's scale and rotation, to
    // paint opaque in `texel`, over what comes before it.
    void keep(const Placement& placement, float width, float height, uint32_t texel);
    bool empty() const { return ovals_.empty(); }
    // Paints the ovals kept, and forgets them; the rectangle of pixels they
    // reached, nullopt when none reached the picture.
    std::optional<PixelRect> paint();
    // The pixels, area().w to a row, from the area's corner: the texels
    // painted, 0 elsewhere.
    const uint32_t* pixels() const { return pixels_.data(); }
    // Makes `painted`, within the area, transparent again.
    void clear(const PixelRect& painted);
    // Where the bands are painted; on the calling thread when null.
    void setbandrunner(BandRunner* runner) { runner_ = runner; }

private:
    // A row of an oval's pixels, from its box's corner.
    struct ShapeRow {
        int row, left, right;
    };
    using Shape = std::vector<ShapeRow>;
    // Small, as the bands read a hundred thousand of them a frame.
    struct Oval {
        uint32_t texel;
        // When it looks the same wherever it is: its whole-pixel corner, and
        // its size's rows in `shapes_`; otherwise `shape` is -1 - its place
        // in `turned_`.
        int x, y;
        int32_t shape;
    };
    // An oval that is turned, scaled, not on whole pixels, or large.
    struct Turned {
        Placement placement;
        float width, height;
    };
    // The rectangle a band painted; empty when top > bottom.
    struct Painted {
        int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
        bool empty() const { return top > bottom; }
        void add(int row, int first, int last);
    };
    // Enough for two threads or eight to share, few enough that an oval is
    // seldom in two.
    static constexpr int32_t bandcount = 16;

    // The rows of band `band`.
    PixelRect bandrows(int32_t band) const;
    // The band that row `row` is in, held to the bands.
    int32_t bandof(float row) const;
    bool meetsarea(float x, float y, float width, float height) const;
    int32_t shape(int width, int height);
    Painted paintband(int32_t band);
    void forget();

    BandRunner* runner_ = nullptr;
    PixelRect area_;
    std::vector<uint32_t> pixels_;  // area_.w by area_.h
    std::vector<Oval> ovals_;       // kept, in order
    std::vector<Turned> turned_;
    // The sizes of box met so far, each made once: a crowd has one or a few.
    std::vector<Shape> shapes_;
    std::map<std::pair<int, int>, int32_t> shapeof_;
    std::pair<int, int> lastsize_{0, 0};  // the size of the last oval, and its shape
    int32_t lastshape_ = -1;
    // Per band, the ovals that may reach its rows, in order.
    std::array<std::vector<int32_t>, bandcount> inband_;
};

}  // namespace platform
