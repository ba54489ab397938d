/*
 * Ovals are queued first and painted later: keep() files each one under the bands of rows it may
 * reach, and paint() fills the bands, on the runner or one after another, then empties the queue.
 * Small whole-pixel ovals share rows worked out once per size, while the others keep their
 * placement and go through ovalrows() in each band. While painting, bands only read the queue and
 * write separate rows of pixels_. The area must be set by resize() before keep(), since bands are
 * cut from it, and painted pixels stay until clear() or resize().
 */
#include "ovalpicture.h"

#include <algorithm>
#include <cmath>

#include "ovalrows.h"

namespace platform {
namespace {

constexpr uint32_t transparent = 0;

// Every float from 2^23 up is whole; below, the cast is exact for the whole
// ones (and, unlike floor without SSE4.1, not a call into the library).
bool whole(float value) {
    constexpr float allwhole = 8388608.0f;
    // Written negated so that NaN lands here too, along with the infinities and large values;
    // isfinite then turns down all but the large finite ones, and the cast below never sees a
    // value out of range.
    if (!(std::fabs(value) < allwhole)) return std::isfinite(value);
    return static_cast<float>(static_cast<int32_t>(value)) == value;
}

}  // namespace

bool wholepixelbox(float x, float y, float width, float height) {
    constexpr auto largest = static_cast<float>(largestkeptshape);
    return whole(x) && whole(y) && whole(width) && whole(height) && width >= 1.0f &&
           height >= 1.0f && width <= largest && height <= largest;
}

void OvalPicture::Painted::add(int row, int first, int last) {
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, row);
    bottom = std::max(bottom, row);
}

void OvalPicture::resize(const PixelRect& area) {
    // Queued ovals go first because their bands were chosen from the old area; shapes_ stays, as
    // its rows depend on size alone.
    forget();
    area_ = area;
    pixels_.assign(static_cast<std::size_t>(area.w) * area.h, transparent);
}

PixelRect OvalPicture::bandrows(int32_t band) const {
    // Each band ends where the next begins, so no row is missed or shared. With 100 rows, band 2
    // is rows 12 to 17 and band 3 rows 18 to 24.
    const int first = area_.y + static_cast<int>(static_cast<int64_t>(area_.h) * band / bandcount);
    const int end =
        area_.y + static_cast<int>(static_cast<int64_t>(area_.h) * (band + 1) / bandcount);
    return {area_.x, first, area_.w, end - first};
}

int32_t OvalPicture::bandof(float row) const {
    // The bands are near enough equal that a row's band is its share of
    // the height.
    const float share = (row - static_cast<float>(area_.y)) * static_cast<float>(bandcount) /
                        static_cast<float>(area_.h);
    // Clamping before the cast keeps far-off rows within the bands. The answer can be one band
    // off: with 100 rows, row 18 gives 2.88 and so band 2, though bandrows() puts it in band 3.
    // That is why keep() widens its range.
    return static_cast<int32_t>(std::clamp(share, 0.0f, static_cast<float>(bandcount - 1)));
}

bool OvalPicture::meetsarea(float x, float y, float width, float height) const {
    return x < static_cast<float>(area_.x + area_.w) && x + width > static_cast<float>(area_.x) &&
           y < static_cast<float>(area_.y + area_.h) && y + height > static_cast<float>(area_.y);
}

int32_t OvalPicture::shape(int width, int height) {
    if (lastshape_ >= 0 && lastsize_ == std::pair{width, height}) return lastshape_;
    // A new size gets the index that emplace_back is about to fill; a known size keeps its old
    // one.
    const auto [known, made] =
        shapeof_.try_emplace({width, height}, static_cast<int32_t>(shapes_.size()));
    if (made) {
        Shape& rows = shapes_.emplace_back();
        const PixelRect box{0, 0, width, height};
        // Rows are taken from a corner at (0, 0), so paintband() only adds the oval's own corner.
        // A 4 by 4 box gives columns 1 to 2 in its outer rows and 0 to 3 in the middle two.
        ovalrows(Placement(0, 0, DrawState{}), static_cast<float>(width),
                 static_cast<float>(height), box, [&](int row, int left, int right) {
                     rows.push_back({row, left, right});
                 });
    }
    lastsize_ = {width, height};
    lastshape_ = known->second;
    return lastshape_;
}

void OvalPicture::keep(const Placement& placement, float width, float height, uint32_t texel) {
    const OutputPoint corner = placement.anchor();
    Oval oval{texel, 0, 0, 0};
    float top = 0.0f, bottom = 0.0f;
    // Within the area a whole-pixel box's values are small whole numbers.
    if (placement.plain() && wholepixelbox(corner.x, corner.y, width, height) &&
        meetsarea(corner.x, corner.y, width, height)) {
        oval.x = static_cast<int>(corner.x);
        oval.y = static_cast<int>(corner.y);
        oval.shape = shape(static_cast<int>(width), static_cast<int>(height));
        top = corner.y;
        bottom = top + height;
    } else {
        // Small whole-pixel boxes that miss the area come here as well; they are queued, and the
        // clip drops them.
        placement.rowspan(width, height, top, bottom);
        if (!(top <= bottom)) return;  // not a number: ovalrows paints nothing
        // Place 0 becomes -1 and place 1 becomes -2, leaving 0 and up for shapes_. Must be read
        // before the push_back.
        oval.shape = -1 - static_cast<int32_t>(turned_.size());
        turned_.push_back({placement, width, height});
    }
    // A band either side too, for the rounding.
    const int32_t first = std::max(bandof(top) - 1, 0);
    const int32_t last = std::min(bandof(bottom) + 1, bandcount - 1);
    const auto index = static_cast<int32_t>(ovals_.size());
    ovals_.push_back(oval);
    for (int32_t band = first; band <= last; ++band) inband_[band].push_back(index);
}

OvalPicture::Painted OvalPicture::paintband(int32_t band) {
    const PixelRect rows = bandrows(band);
    const int lastcolumn = rows.x + rows.w - 1;
    const int lastrow = rows.y + rows.h - 1;
    Painted painted;
    for (const int32_t index : inband_[band]) {
        const Oval& oval = ovals_[index];
        const auto fill = [&](int row, int left, int right) {
            uint32_t* line = pixels_.data() + static_cast<std::size_t>(row - area_.y) * area_.w;
            // `right` is inclusive and std::fill's end is not, hence the + 1.
            std::fill(line + (left - area_.x), line + (right - area_.x) + 1, oval.texel);
            painted.add(row, left, right);
        };
        if (oval.shape < 0) {
            const Turned& turned = turned_[-1 - oval.shape];
            ovalrows(turned.placement, turned.width, turned.height, rows, fill);
            continue;
        }
        // As ovalrows would give them here, clipped to the band.
        for (const ShapeRow& run : shapes_[oval.shape]) {
            const int row = oval.y + run.row;
            if (row < rows.y || row > lastrow) continue;
            const int left = std::max(rows.x, oval.x + run.left);
            const int right = std::min(lastcolumn, oval.x + run.right);
            if (left <= right) fill(row, left, right);
        }
    }
    return painted;
}

std::optional<PixelRect> OvalPicture::paint() {
    if (empty()) return std::nullopt;
    std::array<Painted, bandcount> bands;
    const auto paintone = [&](int32_t band) { bands[band] = paintband(band); };
    if (runner_) {
        // run() has to return only once every band is done, because forget() then empties the
        // lists the bands read.
        runner_->run(bandcount, paintone);
    } else {
        for (int32_t band = 0; band < bandcount; ++band) paintone(band);
    }
    forget();
    Painted whole;
    for (const Painted& band : bands) {
        if (band.empty()) continue;
        // Two opposite corners are enough to take in the band's whole rectangle.
        whole.add(band.top, band.left, band.right);
        whole.add(band.bottom, band.left, band.right);
    }
    if (whole.empty()) return std::nullopt;
    return PixelRect{whole.left, whole.top, whole.right - whole.left + 1,
                     whole.bottom - whole.top + 1};
}

void OvalPicture::clear(const PixelRect& painted) {
    for (int row = painted.y; row < painted.y + painted.h; ++row) {
        uint32_t* line = pixels_.data() + static_cast<std::size_t>(row - area_.y) * area_.w +
                         (painted.x - area_.x);
        std::fill(line, line + painted.w, transparent);
    }
}

void OvalPicture::forget() {
    ovals_.clear();
    turned_.clear();
    for (std::vector<int32_t>& band : inband_) band.clear();
}

}  // namespace platform
