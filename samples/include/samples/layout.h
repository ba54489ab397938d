// The samples window's size and the share of it the panel takes. The program
// opens its window from these, and the tests build the app with them, so
// both fit the scenes into the same part of the window.
#pragma once

#include <cstdint>

namespace samples {

inline constexpr int32_t windowwidth = 1280;
inline constexpr int32_t windowheight = 720;
// The window's pixels at its right that the panel takes.
inline constexpr int32_t panelreserve = 380;

// The part of a window this wide left to the scene, left of the panel.
constexpr int32_t scenewidth(int32_t window) {
    return window - panelreserve;
}

}  // namespace samples
