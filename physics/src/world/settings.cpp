/*
 * Holds the engine's settings as globals, with the functions that change them. One list,
 * PHYSICS_SETTINGS, is expanded twice, into definitions here and into assignments in
 * resetsettings, so a start value and its reset cannot drift apart. The setters store their
 * arguments unchecked, except that edge sums saturate.
 */
#include "physics/settings.h"

#include "physics/taskrunner.h"

#include "platform/graphics.h"

#include "truncate.h"
#include "world/settingstable.h"
#include "world/startsettings.h"

namespace physics {

// Each setting's definition at its start value.
#define PHYSICS_DEFINE_SETTING(variable, start, rule, most) decltype(variable) variable = start;
PHYSICS_SETTINGS(PHYSICS_DEFINE_SETTING)
#undef PHYSICS_DEFINE_SETTING
int32_t threads = 0;
TaskRunner* taskrunner = nullptr;

namespace detail {

// Leaves threads and taskrunner alone, as neither is in the list; shutdownphysics resets those
// itself.
void resetsettings() {
#define PHYSICS_RESET_SETTING(variable, start, rule, most) variable = start;
    PHYSICS_SETTINGS(PHYSICS_RESET_SETTING)
#undef PHYSICS_RESET_SETTING
}

void centrezoomonwindow() {
    // The halving is in integers, before the cast: a width of 801 gives 400, not 400.5.
    zoomcentrex = static_cast<float>(platform::graphicswidth() / 2);
    zoomcentrey = static_cast<float>(platform::graphicsheight() / 2);
}

}  // namespace detail

int32_t resetworld() {
    const int32_t width = platform::graphicswidth();
    const int32_t height = platform::graphicsheight();
    // With no window both sizes are 0, so the bounds and the active area are empty.
    activeright = boundsright = width;
    activebottom = boundsbottom = height;
    activeleft = activetop = boundsleft = boundstop = 0;
    viewx = viewy = 0.0f;
    zoomx = zoomy = 1.0f;
    detail::centrezoomonwindow();
    return 0;
}

// Stores edges, not a size: (10, 20, 100, 50) gives right 110 and bottom 70.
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
