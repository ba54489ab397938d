#include "scenes/view.h"

#include <algorithm>
#include <cmath>

#include <physics/physics.h>
#include <platform/graphics.h>

namespace scenes {

namespace {

// Leaves a little of the window around the box.
constexpr float fitshare = 0.95f;

// The least zoom at which a particle of `radius` is drawn a pixel in
// radius, as the particle pass multiplies and truncates it.
float drawnzoom(float radius) {
    float zoom = 1.0f / radius;
    while (radius * zoom < 1.0f) zoom = std::nextafter(zoom, 2.0f * zoom);
    return zoom;
}

}  // namespace

void fitview(const Box& box, int32_t width, int32_t height, float smallestradius) {
    const float boxwidth = box.right - box.left;
    const float boxheight = box.bottom - box.top;
    const float areawidth = static_cast<float>(width);
    const float areaheight = static_cast<float>(height);
    float zoom = 1.0f;
    if (boxwidth > 0.0f) zoom = std::min(zoom, fitshare * areawidth / boxwidth);
    if (boxheight > 0.0f) zoom = std::min(zoom, fitshare * areaheight / boxheight);
    if (smallestradius > 0.0f) zoom = std::max(zoom, drawnzoom(smallestradius));
    physics::setzoom(zoom, zoom);
    // The window point the box's centre goes to: the area's centre, unless
    // the box is too tall to fit, when its bottom sits where a fitted box's
    // would.
    const float centrex = 0.5f * areawidth;
    float centrey = 0.5f * areaheight;
    if (boxheight * zoom > fitshare * areaheight) {
        centrey = 0.5f * (1.0f + fitshare) * areaheight - 0.5f * boxheight * zoom;
    }
    // Solve towindow(the box's centre) == that point for the view offset.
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
