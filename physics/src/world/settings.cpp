#include "physics/settings.h"

#include "platform/graphics.h"

#include "truncate.h"
#include "world/startsettings.h"

namespace physics {

int32_t boundsleft = 0;
int32_t boundstop = 0;
int32_t boundsright = 0;
int32_t boundsbottom = 0;
int32_t activeleft = 0;
int32_t activetop = 0;
int32_t activeright = 0;
int32_t activebottom = 0;
float viewx = 0.0f;
float viewy = 0.0f;
float zoomx = 1.0f;
float zoomy = 1.0f;
float zoomcentrex = 0.0f;
float zoomcentrey = 0.0f;
float damping = 0.998f;
float gravityx = 0.0f;
float gravityy = 0.07f;
float collisionresponse = 1.0f;
int32_t iterations = 20;
Broadphase broadphase = Broadphase::grid;
int32_t contactpasses = 1;
int32_t separatecoincident = 0;
int32_t substeps = 1;
int32_t sweepsegments = 0;

namespace detail {

void resetsettings() {
    boundsleft = boundstop = boundsright = boundsbottom = 0;
    activeleft = activetop = activeright = activebottom = 0;
    viewx = viewy = 0.0f;
    zoomx = zoomy = 1.0f;
    zoomcentrex = zoomcentrey = 0.0f;
    damping = 0.998f;
    gravityx = 0.0f;
    gravityy = 0.07f;
    collisionresponse = 1.0f;
    iterations = 20;
    broadphase = Broadphase::grid;
    contactpasses = 1;
    separatecoincident = 0;
    substeps = 1;
    sweepsegments = 0;
}

void centrezoomonwindow() {
    zoomcentrex = static_cast<float>(platform::graphicswidth() / 2);
    zoomcentrey = static_cast<float>(platform::graphicsheight() / 2);
}

}  // namespace detail

int32_t resetworld() {
    const int32_t width = platform::graphicswidth();
    const int32_t height = platform::graphicsheight();
    activeright = boundsright = width;
    activebottom = boundsbottom = height;
    activeleft = activetop = boundsleft = boundstop = 0;
    viewx = viewy = 0.0f;
    zoomx = zoomy = 1.0f;
    detail::centrezoomonwindow();
    return 0;
}

int32_t setbounds(int32_t x, int32_t y, int32_t w, int32_t h) {
    boundsleft = x;
    boundstop = y;
    // Far-out edges are held at the ends of int32_t rather than wrapping.
    boundsright = detail::addsaturating(x, w);
    boundsbottom = detail::addsaturating(y, h);
    return 0;
}

int32_t setactivearea(int32_t x, int32_t y, int32_t w, int32_t h) {
    activeleft = x;
    activetop = y;
    activeright = detail::addsaturating(x, w);
    activebottom = detail::addsaturating(y, h);
    return 0;
}

int32_t setzoom(float zx, float zy) {
    zoomx = zx;
    zoomy = zy;
    return 0;
}

int32_t scrollview(float dx, float dy) {
    viewx += dx;
    viewy += dy;
    return 0;
}

int32_t setview(float x, float y) {
    viewx = x;
    viewy = y;
    return 0;
}

}  // namespace physics
