// The passes that draw constraints and segments as lines.
#include "physics/constraint.h"
#include "physics/polyseg.h"
#include "physics/render.h"
#include "physics/settings.h"
#include "physics/verlet.h"
#include "platform/graphics.h"

#include "bodies/constraintends.h"
#include "truncate.h"

namespace physics {
namespace {

// The default drawing state, set in this order before any line is drawn.
void setlinestate() {
    platform::setalpha(1.0f);
    platform::setcolor(255, 255, 255);
    platform::setblend(platform::alphablend);
    platform::setscale(1.0f, 1.0f);
    platform::setrotation(0.0f);
}

// A world coordinate plus its view offset, summed in double precision and
// truncated toward zero (held at the ends of int32_t far out).
int32_t offset(float coordinate, float view) {
    return detail::truncatesaturating(static_cast<double>(coordinate) + view);
}

void drawworldline(float x1, float y1, float x2, float y2) {
    viewline(offset(x1, viewx), offset(y1, viewy), offset(x2, viewx), offset(y2, viewy));
}

}  // namespace

int32_t drawconstraints() {
    setlinestate();
    const int32_t count = constraintcount;
    for (int32_t i = 0; i < count; ++i) {
        const Constraint& c = *constraints[i];
        if (c.hidden != 0 || !detail::hasends(c)) continue;
        drawworldline(c.v1->X, c.v1->Y, c.v2->X, c.v2->Y);
    }
    return 0;
}

int32_t drawpolysegs() {
    setlinestate();
    const int32_t count = polysegcount;
    for (int32_t i = 0; i < count; ++i) {
        const Polyseg& segment = *polysegs[i];
        drawworldline(segment.X1, segment.Y1, segment.X2, segment.Y2);
    }
    return 0;
}

}  // namespace physics
