// The samples program's camera: the engine's view offset and zoom, moved by
// the mouse and the arrow keys.
#pragma once

namespace samples {

// Moves the view by a distance in window pixels, so the world follows the
// mouse at any zoom.
void pan(float windowdx, float windowdy);

// Multiplies the zoom by `factor`, keeping the world point under the window
// point (windowx, windowy) where it is. The zoom stays within a range where
// the world can still be seen.
void zoomabout(float factor, float windowx, float windowy);

}  // namespace samples
