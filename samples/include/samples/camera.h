// The samples program's camera: the engine's view offset and zoom, moved by
// the mouse and the arrow keys.
#pragma once

namespace samples {

// Where the world appears in the window: the engine's view offset (world
// units), its zoom and the window point it zooms about.
struct View {
    float x = 0.0f;
    float y = 0.0f;
    float zoomx = 1.0f;
    float zoomy = 1.0f;
    float centrex = 0.0f;
    float centrey = 0.0f;
};

// The engine's view now, and putting such a view back.
View currentview();
void showview(const View& view);

// Moves the view by a distance in window pixels, so the world follows the
// mouse at any zoom.
void pan(float windowdx, float windowdy);

// Multiplies the zoom by `factor`, keeping the world point under the window
// point (windowx, windowy) where it is. The zoom stays within a range where
// the world can still be seen.
void zoomabout(float factor, float windowx, float windowy);

}  // namespace samples
