#include "ovalroute.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "ovalstamps.h"

namespace platform::sdl {
namespace {

// Opaque ovals a run draws as stamps or triangles before it turns to the
// layer. A picture's upload makes a renderer that draws later (Mesa's)
// finish what it holds first, which costs more than the triangles of a few
// ovals: the blend-modes scene's runs of one to four ovals stay out of the
// layer, a pass over a crowd goes into it.
constexpr int ovalsbeforelayer = 64;

// Every float from 2^23 up is whole; below, the cast is exact for the whole
// ones (and, unlike floor without SSE4.1, not a call into the library).
bool whole(float value) {
    constexpr float allwhole = 8388608.0f;
    if (!(std::fabs(value) < allwhole)) return std::isfinite(value);
    return static_cast<float>(static_cast<int32_t>(value)) == value;
}

}  // namespace

bool stampable(const OvalCase& oval) {
    constexpr auto largest = static_cast<float>(OvalStamps::largest);
    const SDL_FRect& box = oval.box;
    return oval.rotation == 0.0f && oval.scalex == 1.0f && oval.scaley == 1.0f && whole(box.x) &&
           whole(box.y) && whole(box.w) && whole(box.h) && box.w >= 1.0f && box.h >= 1.0f &&
           box.w <= largest && box.h <= largest;
}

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
