// How an oval is drawn, decided in one place. Every route covers the same
// pixels (ovalrows.h) with the same colours where it is taken; the routes
// differ in cost, and in which blends each gives exactly on which renderer.
// The names follow OvalFill: copies of the layer or of a stamp, and
// triangles, tinted from the stamps' atlas or plain.
#pragma once

#include <SDL.h>

#include "blending.h"
#include "platform/sdl/rendererbackend.h"

namespace platform::sdl {

enum class OvalRoute {
    layercopy,        // painted into the layer of opaque ovals (ovallayer.h)
    stampcopy,        // copied from its stamp in the atlas (ovalstamps.h)
    tintedtriangles,  // triangles on the atlas's white block, in the stamps' SDL call
    triangles,        // plain triangles (ovalmesh.h)
};

// What an oval's route depends on.
struct OvalCase {
    OvalFill fill = OvalFill::copies;
    Blending blend;         // one that draws something
    bool software = false;  // SDL's software renderer
    // The batch's current run: whether it is the layer's, and the opaque
    // ovals drawn in it so far.
    bool inlayer = false;
    int opaqueovals = 0;
    // The oval's box, corner and size, before the drawing state's turn and scale.
    SDL_FRect box{0, 0, 0, 0};
    float rotation = 0.0f;
    float scalex = 1.0f;
    float scaley = 1.0f;
    // Set when SDL could not make the layer or the atlas, to ask again.
    bool layerfailed = false;
    bool atlasfailed = false;
};

// The route, and the SDL blend mode its triangles or stamp are drawn with
// (the layer blends its copy by SDL_BLENDMODE_BLEND).
struct OvalDraw {
    OvalRoute route;
    SDL_BlendMode mode;

    bool operator==(const OvalDraw&) const = default;
};

OvalDraw ovalroute(const OvalCase& oval);

// Whether the route draws from the stamps' atlas.
inline bool fromatlas(OvalRoute route) {
    return route == OvalRoute::stampcopy || route == OvalRoute::tintedtriangles;
}

}  // namespace platform::sdl
