/*
 * Makes, resizes and removes the areas held in `collisionareas`. The type given to Create decides
 * which size fields are filled: 1 takes a radius, and anything else takes two side lengths.
 */
#include "physics/collisionarea.h"

#include "world/preconditions.h"
#include "world/registryedits.h"

namespace physics {

std::shared_ptr<CollisionArea> CollisionArea::Create(int32_t typ, float p1, float p2, int32_t id,
                                                     float size1, float size2) {
    detail::requireinitialised("physics::CollisionArea::Create");
    auto area = std::make_shared<CollisionArea>();
    area->typ = typ;
    area->x = p1;
    area->y = p2;
    if (typ == 1) {
        // size2 is not used for this type.
        area->radius = size1;
    } else {
        area->xlen = size1;
        area->ylen = size2;
    }
    area->ID = id;
    detail::registerrecord(collisionareas, collisionareacount, collisionareagrowth, area,
                           &CollisionArea::index);
    return area;
}

int32_t CollisionArea::resize(float a, float b) {
    // Both shapes' fields are written without looking at typ, so for type 1 only `a` matters.
    radius = a;
    xlen = a;
    ylen = b;
    return 0;
}

int32_t CollisionArea::remove() {
    detail::swapremove(collisionareas, collisionareacount, *this, false);
    return 0;
}

}  // namespace physics
