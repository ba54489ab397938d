// Rectangles of whole pixels and points between them, as the software
// painting shared by the backends takes them: SDL's and the canvas's own
// types stay in their backends.
#pragma once

namespace platform {

// The pixels from column x and row y, w wide and h high.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// A point on the output, in pixels from its top-left corner.
struct OutputPoint {
    float x = 0.0f, y = 0.0f;
};

}  // namespace platform
