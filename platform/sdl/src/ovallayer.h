// The picture of opaque ovals (ovalpicture.h) as SDL draws it: painted into
// memory, then its painted rectangle uploaded to a texture and copied over
// the frame in one SDL call. A renderer that pays for each triangle (Mesa's,
// in software) pays for one rectangle.
#pragma once

#include <SDL.h>

#include "ovalpicture.h"
#include "ownedtexture.h"
#include "placement.h"
#include "platform/bandrunner.h"

namespace platform::sdl {

class OvalLayer {
public:
    explicit OvalLayer(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Makes the picture the size of `area`, the whole output, unless it is,
    // drawing what was painted first; false when SDL cannot. Call it before
    // painting.
    bool fit(const SDL_Rect& area);
    // Paints the ellipse inscribed in the box from the placement's anchor,
    // `width` by `height` before the placement's scale and rotation, opaque
    // in `color`, over what the layer holds.
    void paint(const Placement& placement, float width, float height, SDL_Color color);
    bool empty() const { return picture_.empty(); }
    // Copies what is painted over the frame, then clears it; false when no
    // oval reached a pixel of it, and nothing was copied.
    bool draw();
    // Where the bands are painted; on the drawing thread when null.
    void setbandrunner(BandRunner* runner) { picture_.setbandrunner(runner); }

private:
    SDL_Renderer* renderer_;
    OwnedTexture texture_;
    OvalPicture picture_;
};

}  // namespace platform::sdl
