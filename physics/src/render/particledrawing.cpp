// The pass that draws particles, each with its own drawing state.
#include "physics/render.h"
#include "physics/settings.h"
#include "physics/verlet.h"
#include "platform/graphics.h"

#include "truncate.h"

namespace physics {
namespace {

// The view transform of one coordinate, whole in double precision.
double windowx(float x) {
    return ((static_cast<double>(x) + viewx) - zoomcentrex) * zoomx + zoomcentrex;
}
double windowy(float y) {
    return ((static_cast<double>(y) + viewy) - zoomcentrey) * zoomy + zoomcentrey;
}

}  // namespace

int32_t drawverlets() {
    const int32_t count = verletcount;
    for (int32_t i = 0; i < count; ++i) {
        const Verlet& p = *verlets[i];
        if (p.hidden == 0) continue;
        platform::setalpha(p.alph);
        platform::setblend(p.blendmode);
        platform::setrotation(p.angle);
        const float scalex = p.sclx * zoomx;
        const float scaley = p.scly * zoomy;
        platform::setscale(scalex, scaley);
        platform::setcolor(p.r, p.g, p.b);
        const double x = windowx(p.X);
        const double y = windowy(p.Y);
        if (!p.image) {
            // The oval's size comes from the zoomed radius, not the scale; the
            // rotation stays and turns it about its box's corner. A particle
            // beyond int32_t's range is held at its ends.
            platform::setscale(1.0f, 1.0f);
            centredoval(detail::truncatesaturating(x), detail::truncatesaturating(y),
                        detail::truncatesaturating(p.Siz * zoomx),
                        detail::truncatesaturating(p.Siz * zoomy));
        } else {
            platform::drawimage(*p.image, static_cast<float>(x), static_cast<float>(y), 0);
        }
    }
    platform::setscale(1.0f, 1.0f);
    platform::setalpha(1.0f);
    platform::setblend(platform::alphablend);
    platform::setrotation(0.0f);
    platform::setcolor(255, 255, 255);
    return 0;
}

}  // namespace physics
