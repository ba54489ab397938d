/*
 * Turns an offset from a draw call's anchor into a point on the output, scaling before rotating,
 * and bounds the rows a placed box can reach.
 */
#include "placement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

Turn turnof(float degrees) {
    // Zero degrees gives exactly 1 and 0, which plain() tests for; 360 leaves a tiny sine and so
    // does not count as plain.
    return {static_cast<float>(std::cos(degrees * std::numbers::pi / 180.0)),
            static_cast<float>(std::sin(degrees * std::numbers::pi / 180.0))};
}

Placement::Placement(float anchorx, float anchory, const DrawState& state)
    : Placement(anchorx, anchory, state.scalex, state.scaley, turnof(state.rotation)) {}

Placement::Placement(float anchorx, float anchory, float scalex, float scaley, Turn turn)
    : anchorx_(anchorx), anchory_(anchory), scalex_(scalex), scaley_(scaley), turn_(turn) {}

OutputPoint Placement::place(float dx, float dy) const {
    const float x = dx * scalex_;
    const float y = dy * scaley_;
    return {anchorx_ + x * turn_.cos - y * turn_.sin, anchory_ + x * turn_.sin + y * turn_.cos};
}

void Placement::rowspan(float width, float height, float& top, float& bottom) const {
    // The heights the box's far corners reach from the anchor, with a pixel
    // to spare for place()'s rounding.
    const float across = width * scalex_ * turn_.sin;
    const float down = height * scaley_ * turn_.cos;
    // The 0 is the anchor's own corner, and min and max also cope with negative scales. Unscaled,
    // 10 by 20 turned 90 degrees spans about -1 to 11 from the anchor.
    top = anchory_ + std::min({0.0f, across, down, across + down}) - 1.0f;
    bottom = anchory_ + std::max({0.0f, across, down, across + down}) + 1.0f;
}

}  // namespace platform
