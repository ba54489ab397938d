// The pass that draws the pictures riding on constraints.
#include "physics/constraint.h"
#include "physics/physicsimage.h"
#include "physics/render.h"
#include "physics/settings.h"
#include "physics/verlet.h"
#include "platform/graphics.h"

#include "bodies/constraintends.h"

namespace physics {
namespace {

// An image made without a picture or a constraint has nothing to draw.
bool drawable(const PhysicsImage& picture) {
    return picture.image && picture.c && detail::hasends(*picture.c);
}

}  // namespace

int32_t drawphysicsimages() {
    for (const std::shared_ptr<PhysicsImage>& listed : imagelist) {
        if (!listed || !drawable(*listed)) continue;
        const PhysicsImage& picture = *listed;
        const Constraint& c = *picture.c;
        platform::setcolor(picture.r, picture.g, picture.b);
        platform::setalpha(picture.alph);
        platform::setblend(picture.blendmode);
        platform::setscale(picture.sclx, picture.scly);
        platform::setrotation(-(constraintangle(c) - picture.rotationoffset));
        // The midpoint with the view offset but without the zoom.
        const double x = (static_cast<double>(c.v1->X) + c.v2->X) / 2 + viewx;
        const double y = (static_cast<double>(c.v1->Y) + c.v2->Y) / 2 + viewy;
        platform::drawimage(*picture.image, static_cast<float>(x), static_cast<float>(y), 0);
    }
    platform::setrotation(0.0f);
    platform::setscale(1.0f, 1.0f);
    platform::setcolor(255, 255, 255);
    platform::setalpha(1.0f);
    platform::setblend(platform::alphablend);
    return 0;
}

}  // namespace physics
