#include "scenes/view.h"

#include <algorithm>

#include <physics/physics.h>

namespace scenes {

namespace {

// Leaves a little of the window around the box.
constexpr float fitshare = 0.95f;

}  // namespace

void fitview(const Box& box, int32_t width, int32_t height) {
    const float boxwidth = box.right - box.left;
    const float boxheight = box.bottom - box.top;
    float zoom = 1.0f;
    if (boxwidth > 0.0f) zoom = std::min(zoom, fitshare * static_cast<float>(width) / boxwidth);
    if (boxheight > 0.0f) zoom = std::min(zoom, fitshare * static_cast<float>(height) / boxheight);
    physics::setzoom(zoom, zoom);
    // The box's centre, offset by the view, lands on the zoom centre.
    physics::setview(physics::zoomcentrex - 0.5f * (box.left + box.right),
                     physics::zoomcentrey - 0.5f * (box.top + box.bottom));
}

WindowPoint towindow(float x, float y) {
    return {(x + physics::viewx - physics::zoomcentrex) * physics::zoomx + physics::zoomcentrex,
            (y + physics::viewy - physics::zoomcentrey) * physics::zoomy + physics::zoomcentrey};
}

WindowPoint toworld(float x, float y) {
    return {(x - physics::zoomcentrex) / physics::zoomx + physics::zoomcentrex - physics::viewx,
            (y - physics::zoomcentrey) / physics::zoomy + physics::zoomcentrey - physics::viewy};
}

}  // namespace scenes
