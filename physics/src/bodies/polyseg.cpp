/*
 * Makes and edits the fixed line segments in `polysegs`. Each segment owns a share in two
 * particles placed on its end points, and the methods here keep their positions and IDs in step
 * with the segment's own. The orientation flag is derived from the end points, so it is worked out
 * again whenever they are changed through reposition.
 */
#include "physics/polyseg.h"

#include <cmath>

#include "physics/verlet.h"

#include "sleep/sleepstate.h"
#include "world/preconditions.h"
#include "world/registryedits.h"

namespace physics {

int32_t segmentorientation(float x1, float y1, float x2, float y2) {
    // Leaves before the division by zero below; a segment of no length also counts as steep.
    if (x1 == x2) return 1;
    const float slope = std::fabs((y1 - y2) / (x1 - x2));
    // Steep means more than 45 degrees: (0, 0) to (10, 20) has slope 2 and gives 1, while (0, 0)
    // to (10, 10) has slope 1 and gives 0.
    return slope > 1.0f ? 1 : 0;
}

std::shared_ptr<Polyseg> Polyseg::Create(float x1, float y1, float x2, float y2, float friction,
                                         int32_t id) {
    detail::requireinitialised("physics::Polyseg::Create");
    auto segment = std::make_shared<Polyseg>();
    segment->flipped = segmentorientation(x1, y1, x2, y2);
    segment->X1 = x1;
    segment->Y1 = y1;
    segment->X2 = x2;
    segment->Y2 = y2;
    segment->Friction = friction;
    // The ends are inactive, so they stay put, and their radius of 0 never raises `maxdiameter`.
    segment->v1 = Verlet::Create(x1, y1, 0.0f, 1.0f, id, 0, 0.0f, 0.0f, 0.0f);
    segment->v2 = Verlet::Create(x2, y2, 0.0f, 1.0f, id, 0, 0.0f, 0.0f, 0.0f);
    detail::registerrecord(polysegs, polysegcount, polyseggrowth, segment, &Polyseg::index);
    detail::sleepstate().segmentadded();
    segment->ID = id;
    return segment;
}

int32_t Polyseg::setfriction(float f) {
    Friction = f;
    return 0;
}

int32_t Polyseg::reposition(float x1, float y1, float x2, float y2) {
    X1 = x1;
    Y1 = y1;
    X2 = x2;
    Y2 = y2;
    v1->X = X1;
    v1->Y = Y1;
    v2->X = X2;
    v2->Y = Y2;
    flipped = segmentorientation(X1, Y1, X2, Y2);
    return 0;
}

int32_t Polyseg::ChangeID(int32_t id) {
    ID = id;
    v1->ID = id;
    v2->ID = id;
    return 0;
}

int32_t Polyseg::remove() {
    // The sleep state needs the position the segment held, so it is read before the removal.
    const int32_t position = index;
    if (const auto removed = detail::swapremove(polysegs, polysegcount, *this, false)) {
        detail::sleepstate().segmentremoved(position, *removed);
    }
    return 0;
}

}  // namespace physics
