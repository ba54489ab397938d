/*
 * Attaches an image to a constraint, with its own colour, scale, alpha and blend mode, and lists
 * it in `imagelist`. Create can measure the constraint's angle at that moment and keep it as the
 * rotation offset, which rotate then adds to. The other setters store their values unchecked, and
 * remove takes the picture off the list.
 */
#include "physics/physicsimage.h"

#include <cmath>
#include <numbers>

#include "physics/constraint.h"
#include "physics/verlet.h"

#include "world/preconditions.h"

namespace physics {

float constraintangle(const Constraint& c) {
    const float across = c.v1->X - c.v2->X;
    const float down = c.v1->Y - c.v2->Y;
    // The arguments are across first, then down, so the angle is measured from the y axis: v1 at
    // (0, 10) with v2 at the origin gives 0, and v1 at (10, 0) gives 90. Ends on one point give 0
    // where a plain division would fail.
    return static_cast<float>(std::atan2(across, down) * (180.0 / std::numbers::pi));
}

std::shared_ptr<PhysicsImage> PhysicsImage::Create(std::shared_ptr<Constraint> c,
                                                   std::shared_ptr<platform::Image> image,
                                                   int32_t r, int32_t g, int32_t b, float alph,
                                                   float sclx, float scly, int32_t blendmode,
                                                   int32_t measurerotation) {
    constexpr const char* caller = "physics::PhysicsImage::Create";
    detail::requirerecord(c.get(), caller, "the constraint");
    // Only the measurement reads the ends, so a constraint without them is accepted when none is
    // asked for. The constraint itself must be checked first, since its ends are reached through
    // it.
    if (measurerotation == 1) {
        detail::requirerecord(c->v1.get(), caller, "the constraint's first particle");
        detail::requirerecord(c->v2.get(), caller, "the constraint's second particle");
    }
    auto picture = std::make_shared<PhysicsImage>();
    picture->c = std::move(c);
    picture->image = std::move(image);
    picture->rotationoffset = measurerotation == 1 ? constraintangle(*picture->c) : 0.0f;
    picture->r = r;
    picture->g = g;
    picture->b = b;
    picture->alph = alph;
    picture->sclx = sclx;
    picture->scly = scly;
    picture->blendmode = blendmode;
    // New pictures go last and are therefore drawn after those already listed.
    imagelist.push_back(picture);
    return picture;
}

int32_t PhysicsImage::rotate(int32_t degrees) {
    // The sum is not wrapped to one turn: 350 and then 20 more gives 370.
    rotationoffset += static_cast<float>(degrees);
    return 0;
}

int32_t PhysicsImage::scale(float sx, float sy) {
    sclx = sx;
    scly = sy;
    return 0;
}

int32_t PhysicsImage::alpha(float a) {
    alph = a;
    return 0;
}

int32_t PhysicsImage::blend(int32_t mode) {
    blendmode = mode;
    return 0;
}

int32_t PhysicsImage::color(int32_t red, int32_t green, int32_t blue) {
    r = red;
    g = green;
    b = blue;
    return 0;
}

int32_t PhysicsImage::remove() {
    imagelist.remove_if(
        [this](const std::shared_ptr<PhysicsImage>& listed) { return listed.get() == this; });
    return 0;
}

}  // namespace physics
