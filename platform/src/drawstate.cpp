/*
 * Clamps alpha to 0..1 and colours to 0..255, so that a colour later cast to a byte cannot wrap.
 */
#include "platform/drawstate.h"

#include <algorithm>

namespace platform {

void DrawState::setalpha(float value) {
    alpha = std::clamp(value, 0.0f, 1.0f);
}

void DrawState::setcolor(int r, int g, int b) {
    red = std::clamp(r, 0, 255);
    green = std::clamp(g, 0, 255);
    blue = std::clamp(b, 0, 255);
}

}  // namespace platform
