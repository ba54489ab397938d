#include "ovalroute.h"

#include <optional>

#include "ovalpicture.h"

namespace platform::sdl {
namespace {

// Opaque ovals a run draws as stamps or triangles before it turns to the
// layer. A picture's upload makes a renderer that draws later (Mesa's)
// finish what it holds first, which costs more than the triangles of a few
// ovals: the blend-modes scene's runs of one to four ovals stay out of the
// layer, a pass over a crowd goes into it.
constexpr int ovalsbeforelayer = 64;

// Whether the oval covers the same pixels wherever its whole-pixel corner
// is, and has a stamp (ovalstamps.h): its box whole pixels and within the
// stamps' sizes, neither turned nor scaled.
bool stampable(const OvalCase& oval) {
    const SDL_FRect& box = oval.box;
    return oval.rotation == 0.0f && oval.scalex == 1.0f && oval.scaley == 1.0f &&
           wholepixelbox(box.x, box.y, box.w, box.h);
}

}  // namespace

OvalDraw ovalroute(const OvalCase& oval) {
    const OvalDraw triangles{OvalRoute::triangles, oval.blend.mode};
    if (oval.fill == OvalFill::triangles) return triangles;
    if (oval.blend.opaque() && !oval.layerfailed &&
        (oval.inlayer || oval.opaqueovals >= ovalsbeforelayer)) {
        return {OvalRoute::layercopy, SDL_BLENDMODE_BLEND};
    }
    const std::optional<SDL_BlendMode> stampmode = stampblending(oval.blend, oval.software);
    if (!stampmode || oval.atlasfailed) return triangles;
    if (stampable(oval)) return {OvalRoute::stampcopy, *stampmode};
    // Tinting white gives exactly the vertex colour, except on SDL's software
    // renderer, which fills textured triangles another way.
    if (oval.software) return triangles;
    return {OvalRoute::tintedtriangles, *stampmode};
}

}  // namespace platform::sdl
