/*
 * Reads and writes the view kept in the physics globals: an offset, a zoom for each axis and the
 * zoom's centre, which currentview() copies out and showview() puts back whole.
 */
#include "samples/camera.h"

#include <algorithm>

#include <physics/physics.h>
#include <scenes/view.h>

namespace samples {

namespace {

constexpr float smallestzoom = 0.05f;
constexpr float largestzoom = 20.0f;

}  // namespace

View currentview() {
    return {physics::viewx, physics::viewy,       physics::zoomx,
            physics::zoomy, physics::zoomcentrex, physics::zoomcentrey};
}

void showview(const View& view) {
    physics::setview(view.x, view.y);
    physics::setzoom(view.zoomx, view.zoomy);
    physics::zoomcentrex = view.centrex;
    physics::zoomcentrey = view.centrey;
}

// Dividing by the zoom turns window pixels into world units: at zoom 2, a move of 8 pixels scrolls
// by 4.
void pan(float windowdx, float windowdy) {
    physics::scrollview(windowdx / physics::zoomx, windowdy / physics::zoomy);
}

void zoomabout(float factor, float windowx, float windowy) {
    const scenes::WindowPoint under = scenes::toworld(windowx, windowy);
    // The offset is solved with the clamped zoom, so the point stays under the cursor even at the
    // limits.
    const float zoom = std::clamp(physics::zoomx * factor, smallestzoom, largestzoom);
    physics::setzoom(zoom, zoom);
    // Solve towindow(under) == (windowx, windowy) for the view offset.
    physics::setview((windowx - physics::zoomcentrex) / zoom + physics::zoomcentrex - under.x,
                     (windowy - physics::zoomcentrey) / zoom + physics::zoomcentrey - under.y);
}

}  // namespace samples
