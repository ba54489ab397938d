/*
 * Fixes a drawing state's scale and turn at construction, so that each point placed costs only
 * multiplications and additions.
 */
#include "placement.h"

#include <cmath>
#include <numbers>

namespace platform::sdl {

Placement::Placement(float anchorx, float anchory, const DrawState& state)
    : anchorx_(anchorx),
      anchory_(anchory),
      scalex_(state.scalex),
      scaley_(state.scaley),
      cos_(static_cast<float>(std::cos(state.rotation * std::numbers::pi / 180.0))),
      sin_(static_cast<float>(std::sin(state.rotation * std::numbers::pi / 180.0))) {}

// With scale 1 and a rotation of 90, the offset (10, 0) lands at (0, 10) from the anchor, which is
// below it.
SDL_FPoint Placement::place(float dx, float dy) const {
    const float x = dx * scalex_;
    const float y = dy * scaley_;
    return {anchorx_ + x * cos_ - y * sin_, anchory_ + x * sin_ + y * cos_};
}

}  // namespace platform::sdl
