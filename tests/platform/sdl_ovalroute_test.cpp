// Each way of drawing an oval is taken exactly where it gives the pixels of
// plain triangles (SdlOvalCopies compares those) and costs less: the table
// walks every route and every condition that moves an oval from one to
// another.
#include <gtest/gtest.h>

#include <platform/graphics.h>

#include <ostream>

#include "ovalroute.h"

namespace platform::sdl {

// GoogleTest finds this operator through the enum's namespace, so it must stay in platform::sdl. A
// failed comparison then prints the route in words.
std::ostream& operator<<(std::ostream& out, OvalRoute route) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a route is added. A value outside the enum prints nothing.
    switch (route) {
        case OvalRoute::layercopy:
            return out << "layer copy";
        case OvalRoute::stampcopy:
            return out << "stamp copy";
        case OvalRoute::tintedtriangles:
            return out << "tinted triangles";
        case OvalRoute::triangles:
            return out << "triangles";
    }
    return out;
}

}  // namespace platform::sdl

namespace {

using platform::sdl::blending;
using platform::sdl::OvalCase;
using platform::sdl::OvalDraw;
using platform::sdl::OvalFill;
using platform::sdl::OvalRoute;

// One row of the table. A row sets just the fields that matter to it and the others keep
// OvalCase's defaults, so changing a default changes what many rows test.
struct Case {
    const char* what;
    // Filled with designated initializers, which C++20 requires in the order of declaration:
    // moving a field within OvalCase can stop the table from compiling.
    OvalCase oval;
    // Both halves count: the right route in the wrong SDL blend would still draw wrong pixels.
    OvalDraw expected;
};

TEST(SdlOvalRoute, EachOvalTakesTheCheapestRouteThatGivesThePixelsOfTriangles) {
    // Opaque in the sense of the layer: nothing of the canvas shows through the oval, so the rows
    // with this blend can expect the layer once the run is long enough.
    const auto opaque = blending(platform::alphablend, 1.0f);
    const auto translucent = blending(platform::alphablend, 0.5f);
    const auto othermode = blending(0, 0.5f);  // blends as alphablend
    // Alpha decides where solid ovals go. At 1 they can be blended from a stamp, because blending
    // at full alpha replaces what is below. At 0.5 the result must replace the canvas without
    // blending, so the rows expect plain triangles with SDL_BLENDMODE_NONE.
    const auto solid = blending(platform::solidblend, 1.0f);
    const auto translucentsolid = blending(platform::solidblend, 0.5f);
    // Counts as opaque although alpha is below 1: the masked row in the layer's run expects the
    // layer, just as full alpha does.
    const auto masked = blending(platform::maskblend, 0.7f);
    // Adding needs the colour already on the canvas at any alpha, which is why the row with light
    // at alpha 1 still expects a stamp and not the layer.
    const auto light = blending(platform::lightblend, 0.5f);
    // The stamp row expects SDL's MUL, which adds back the canvas times one minus the source
    // alpha. Where a stamp is empty, with colour and alpha 0, the canvas therefore stays as it
    // was; MOD would multiply it by the colour alone.
    const auto shade = blending(platform::shadeblend, 0.5f);
    // The starting point for the stamp rows: corner (5, 5), 10 by 10. The rows for placement
    // change one thing at a time from here, such as 5 to 5.5 or a side to 65, so a failure points
    // at one condition.
    constexpr SDL_FRect box{5, 5, 10, 10};  // whole pixels, within the largest stamp
    constexpr float turn = 30.0f;
    // The count is of opaque ovals the run has had before this one. With 63 before it an oval is
    // the 64th and still gets a stamp; with 64 before it, it is the 65th and goes to the layer.
    constexpr int ovalsbeforelayer = 64;

    const OvalDraw layer{OvalRoute::layercopy, SDL_BLENDMODE_BLEND};
    // Blended even for solid ovals, since a stamp is a rectangle and its corners outside the oval
    // must not overwrite the canvas.
    const OvalDraw blendedstamp{OvalRoute::stampcopy, SDL_BLENDMODE_BLEND};
    const OvalDraw addedstamp{OvalRoute::stampcopy, SDL_BLENDMODE_ADD};
    // Expected where a stamp would do but for the oval's size or placement; the SDL blend stays
    // the one its stamp would have had.
    const OvalDraw tinted{OvalRoute::tintedtriangles, SDL_BLENDMODE_BLEND};
    const OvalDraw blendedtriangles{OvalRoute::triangles, SDL_BLENDMODE_BLEND};
    const OvalDraw addedtriangles{OvalRoute::triangles, SDL_BLENDMODE_ADD};

    // The rows pair up around each limit, one on either side: 63 and 64 opaque ovals, 64 and 65
    // pixels, the same oval with and without the software renderer. A changed limit needs both of
    // its rows changed.
    const Case cases[] = {
        // The triangles fill takes no other route.
        {"triangles fill, opaque in the layer's run",
         {.fill = OvalFill::triangles, .blend = opaque, .inlayer = true, .box = box},
         blendedtriangles},
        {"triangles fill, a stamp's oval",
         {.fill = OvalFill::triangles, .blend = light, .box = box},
         addedtriangles},
        {"triangles fill, replacing",
         {.fill = OvalFill::triangles, .blend = translucentsolid, .box = box},
         {OvalRoute::triangles, SDL_BLENDMODE_NONE}},

        // The layer: opaque ovals, once a run has enough of them, whatever their placement.
        {"opaque in the layer's run", {.blend = opaque, .inlayer = true, .box = box}, layer},
        {"solid and opaque in the layer's run",
         {.blend = solid, .inlayer = true, .box = box},
         layer},
        {"masked in the layer's run", {.blend = masked, .inlayer = true, .box = box}, layer},
        {"opaque, turned and between pixels, in the layer's run",
         {.blend = opaque, .inlayer = true, .box = {0.5f, 0.5f, 100, 3}, .rotation = turn},
         layer},
        {"opaque on the software renderer in the layer's run",
         {.blend = opaque, .software = true, .inlayer = true, .box = box},
         layer},
        {"the first opaque oval past a run's allowance",
         {.blend = opaque, .opaqueovals = ovalsbeforelayer, .box = box},
         layer},
        {"the last opaque oval within a run's allowance",
         {.blend = opaque, .opaqueovals = ovalsbeforelayer - 1, .box = box},
         blendedstamp},
        {"translucent after a run's allowance of opaque ones",
         {.blend = translucent, .opaqueovals = ovalsbeforelayer, .box = box},
         blendedstamp},
        {"added, whose alpha 1 is not opaque, in the layer's run",
         {.blend = blending(platform::lightblend, 1.0f), .inlayer = true, .box = box},
         addedstamp},
        {"opaque when SDL cannot make the layer",
         {.blend = opaque, .inlayer = true, .box = box, .layerfailed = true},
         blendedstamp},

        // Stamps, in the SDL blend that gives the triangles' pixels.
        {"translucent", {.blend = translucent, .box = box}, blendedstamp},
        {"another mode, as alphablend", {.blend = othermode, .box = box}, blendedstamp},
        {"solid and opaque, blended as the outside must stay",
         {.blend = solid, .box = box},
         blendedstamp},
        {"masked", {.blend = masked, .box = box}, blendedstamp},
        {"added", {.blend = light, .box = box}, addedstamp},
        {"shaded, multiplied so that the outside stays",
         {.blend = shade, .box = box},
         {OvalRoute::stampcopy, SDL_BLENDMODE_MUL}},
        {"the largest stamp", {.blend = translucent, .box = {5, 5, 64, 64}}, blendedstamp},
        {"a stamp one pixel high", {.blend = translucent, .box = {5, 5, 64, 1}}, blendedstamp},
        {"wholly off the output (nothing drawn)",
         {.blend = translucent, .box = {-100, -100, 10, 10}},
         blendedstamp},
        {"opaque on the software renderer",
         {.blend = opaque, .software = true, .box = box},
         blendedstamp},
        {"added on the software renderer",
         {.blend = light, .software = true, .box = box},
         addedstamp},

        // No stamp for the placement: triangles in the stamps' SDL call.
        {"turned", {.blend = translucent, .box = box, .rotation = turn}, tinted},
        {"scaled across", {.blend = translucent, .box = box, .scalex = 2.0f}, tinted},
        {"scaled down", {.blend = translucent, .box = box, .scaley = 0.5f}, tinted},
        {"mirrored", {.blend = translucent, .box = box, .scalex = -1.0f}, tinted},
        {"a corner between pixels across",
         {.blend = translucent, .box = {5.5f, 5, 10, 10}},
         tinted},
        {"a corner between pixels down", {.blend = translucent, .box = {5, 5.5f, 10, 10}}, tinted},
        {"a width between pixels", {.blend = translucent, .box = {5, 5, 10.5f, 10}}, tinted},
        {"a height between pixels", {.blend = translucent, .box = {5, 5, 10, 10.5f}}, tinted},
        {"wider than the largest stamp", {.blend = translucent, .box = {5, 5, 65, 10}}, tinted},
        {"taller than the largest stamp", {.blend = translucent, .box = {5, 5, 10, 65}}, tinted},
        {"an empty box", {.blend = translucent, .box = {5, 5, 0, 10}}, tinted},
        {"a box turned inside out", {.blend = translucent, .box = {5, 5, -10, 10}}, tinted},
        {"added and turned",
         {.blend = light, .box = box, .rotation = turn},
         {OvalRoute::tintedtriangles, SDL_BLENDMODE_ADD}},

        // Plain triangles where no copy gives their pixels.
        {"translucent on the software renderer, which rounds copies another way",
         {.blend = translucent, .software = true, .box = box},
         blendedtriangles},
        {"solid and translucent, whose copy would replace the outside too",
         {.blend = translucentsolid, .box = box},
         {OvalRoute::triangles, SDL_BLENDMODE_NONE}},
        {"added and turned on the software renderer, which tints triangles another way",
         {.blend = light, .software = true, .box = box, .rotation = turn},
         addedtriangles},
        {"when SDL cannot make the atlas",
         {.blend = light, .box = box, .atlasfailed = true},
         addedtriangles},
        {"opaque when SDL can make neither",
         {.blend = opaque, .inlayer = true, .box = box, .layerfailed = true, .atlasfailed = true},
         blendedtriangles},
    };
    for (const Case& c : cases) {
        // Called without its namespace: the argument's type lets the compiler look in
        // platform::sdl.
        const OvalDraw draw = ovalroute(c.oval);
        // Route and blend are checked apart, and neither check stops the loop, so one run lists
        // each wrong row and says which half differs.
        EXPECT_EQ(draw.route, c.expected.route) << c.what;
        EXPECT_EQ(draw.mode, c.expected.mode) << c.what;
    }
}

}  // namespace
