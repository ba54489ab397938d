#include "physics/settings.h"
#include "physics/solver.h"
#include "physics/verlet.h"

namespace physics {

// The edge tests add in float, like the fields: a particle this routine has
// put against an edge then tests as touching it, and the segment pass's second
// clamp in the same step leaves it (and its velocity) alone.
int32_t clamptobounds(Verlet& v) {
    const float left = static_cast<float>(boundsleft);
    const float top = static_cast<float>(boundstop);
    const float right = static_cast<float>(boundsright);
    const float bottom = static_cast<float>(boundsbottom);
    if (v.X + v.Siz > right) {
        v.OX = v.X;
        v.X = right - v.Siz;
    } else if (v.X - v.Siz < left) {
        v.OX = v.X;
        v.X = left + v.Siz;
    }
    if (v.Y + v.Siz > bottom) {
        v.OY = v.Y;
        v.Y = bottom - v.Siz;
    } else if (v.Y - v.Siz < top) {
        v.OY = v.Y;
        v.Y = top + v.Siz;
    }
    return 0;
}

}  // namespace physics
