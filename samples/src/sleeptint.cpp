#include "samples/sleeptint.h"

#include <cmath>

#include <physics/physics.h>
#include <platform/graphics.h>
#include <scenes/bodies.h>
#include <scenes/view.h>

namespace samples {

namespace {

// The dot's share of the particle's diameter, and its opacity: the
// particle's own colour still shows around and through it.
constexpr float dotshare = 0.6f;
constexpr float dotalpha = 0.6f;
constexpr scenes::Colour dotcolour{80, 160, 255};

}  // namespace

void tintsleeping() {
    if (physics::sleepingparticles() == 0) return;
    platform::setblend(platform::alphablend);
    platform::setalpha(dotalpha);
    platform::setcolor(dotcolour.red, dotcolour.green, dotcolour.blue);
    const int32_t count = physics::verletcount;
    for (int32_t i = 0; i < count; ++i) {
        const physics::Verlet& v = *physics::verlets[i];
        if (v.hidden == 0 || physics::sleeping(v) == 0) continue;
        const scenes::WindowPoint centre = scenes::towindow(v.X, v.Y);
        const float rx = std::fabs(v.Siz) * physics::zoomx * dotshare;
        const float ry = std::fabs(v.Siz) * physics::zoomy * dotshare;
        platform::drawoval(centre.x - rx, centre.y - ry, 2.0f * rx, 2.0f * ry);
    }
    platform::setalpha(1.0f);
    platform::setcolor(255, 255, 255);
}

}  // namespace samples
