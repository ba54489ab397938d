#include "scenes/view.h"

#include <algorithm>

#include <physics/physics.h>
#include <platform/graphics.h>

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
    // Solve towindow(the box's centre) == the area's centre for the view offset.
    const float centrex = 0.5f * static_cast<float>(width);
    const float centrey = 0.5f * static_cast<float>(height);
    physics::setview((centrex - physics::zoomcentrex) / zoom + physics::zoomcentrex -
                         0.5f * (box.left + box.right),
                     (centrey - physics::zoomcentrey) / zoom + physics::zoomcentrey -
                         0.5f * (box.top + box.bottom));
}

WindowPoint towindow(float x, float y) {
    return {(x + physics::viewx - physics::zoomcentrex) * physics::zoomx + physics::zoomcentrex,
            (y + physics::viewy - physics::zoomcentrey) * physics::zoomy + physics::zoomcentrey};
}

WindowPoint toworld(float x, float y) {
    return {(x - physics::zoomcentrex) / physics::zoomx + physics::zoomcentrex - physics::viewx,
            (y - physics::zoomcentrey) / physics::zoomy + physics::zoomcentrey - physics::viewy};
}

void label(std::string_view text, float x, float y) {
    const WindowPoint at = towindow(x, y);
    platform::drawtext(text, at.x, at.y);
}

void worldline(float x1, float y1, float x2, float y2) {
    const WindowPoint from = towindow(x1, y1);
    const WindowPoint to = towindow(x2, y2);
    platform::drawline(from.x, from.y, to.x, to.y, 1);
}

void worldcircle(float x, float y, float radius) {
    const WindowPoint topleft = towindow(x - radius, y - radius);
    const WindowPoint bottomright = towindow(x + radius, y + radius);
    platform::drawoval(topleft.x, topleft.y, bottomright.x - topleft.x, bottomright.y - topleft.y);
}

}  // namespace scenes
