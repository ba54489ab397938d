// The pixels of a filled ellipse, row by row: in each pixel row, the run of
// pixels whose centres lie inside. The desktop's triangle mesh and stamps,
// and the picture of opaque ovals that the desktop and the browser both
// paint (ovalpicture.h), all take their pixels from here, so they cover the
// same ones.
#pragma once

#include <algorithm>
#include <cmath>

#include "pixelrect.h"
#include "placement.h"

namespace platform {

// Calls run(row, left, right), top to bottom, for each pixel row of the
// ellipse inscribed in the box from the placement's anchor, `width` by
// `height` before the placement's scale and rotation: the row's run of
// pixels from `left` to `right` inclusive, limited to the rows and columns
// of `clip`. Nothing when the box is empty or scaled flat.
template <typename Run>
void ovalrows(const Placement& placement, float width, float height, const PixelRect& clip,
              Run&& run) {
    // The ellipse is centre + M u for |u| <= 1, M's columns being where the
    // placement takes the two radii.
    const OutputPoint corner = placement.place(0, 0);
    const OutputPoint centre = placement.place(width / 2, height / 2);
    const OutputPoint across = placement.place(width / 2, 0);
    const OutputPoint down = placement.place(0, height / 2);
    const double m00 = across.x - corner.x, m10 = across.y - corner.y;
    const double m01 = down.x - corner.x, m11 = down.y - corner.y;
    // A point d from the centre is inside when d' (M M')^-1 d <= 1.
    const double p = m00 * m00 + m01 * m01;  // M M' = [p r; r s]
    const double r = m00 * m10 + m01 * m11;
    const double s = m10 * m10 + m11 * m11;
    const double det = p * s - r * r;
    if (!(det > 0.0)) return;  // an empty box, or one scaled flat

    const double cx = centre.x, cy = centre.y;
    const double reach = std::sqrt(s);  // half the ellipse's height
    const int firstrow = std::max(clip.y, static_cast<int>(std::ceil(cy - reach - 0.5)));
    const int lastrow =
        std::min(clip.y + clip.h - 1, static_cast<int>(std::floor(cy + reach - 0.5)));
    for (int row = firstrow; row <= lastrow; ++row) {
        // With (M M')^-1 = [s -r; -r p] / det, the row's centres at height dy
        // are inside for s dx^2 - 2 r dy dx + p dy^2 - det <= 0.
        const double dy = row + 0.5 - cy;
        const double disc = r * r * dy * dy - s * (p * dy * dy - det);
        if (disc < 0.0) continue;
        const double root = std::sqrt(disc);
        const double low = cx + (r * dy - root) / s;
        const double high = cx + (r * dy + root) / s;
        const int left = std::max(clip.x, static_cast<int>(std::ceil(low - 0.5)));
        const int right = std::min(clip.x + clip.w - 1, static_cast<int>(std::floor(high - 0.5)));
        if (left <= right) run(row, left, right);
    }
}

}  // namespace platform
