#include "activearea.h"
#include "particlepair.h"
#include "physics/solver.h"
#include "physics/verlet.h"
#include "physics/world.h"

namespace physics {

namespace {

// Through the method table, so a derived particle type can replace update.
void integrate() {
    const int32_t count = verletcount;
    for (int32_t i = 0; i < count; ++i) {
        Verlet& v = *verlets[i];
        if (v.active != 0 && detail::insideactivearea(v)) v.update();
    }
}

// Each pair is seen once, the particle at the lower position as q: `done`
// marks every particle already taken as q, and the inner walk skips it.
void separate() {
    const int32_t count = verletcount;
    for (int32_t i = 0; i < count; ++i) {
        Verlet& q = *verlets[i];
        if (q.active != 1) continue;
        clamptobounds(q);
        if (!detail::insideactivearea(q)) continue;
        q.done = 1;
        q.Collided = 0;
        if (q.ghost != 0) continue;
        const int32_t partners = verletcount;
        for (int32_t j = 0; j < partners; ++j) detail::collidepair(q, *verlets[j]);
    }
}

void clearmarks() {
    const int32_t count = verletcount;
    for (int32_t i = 0; i < count; ++i) verlets[i]->done = 0;
}

}  // namespace

int32_t updateverlets() {
    integrate();
    separate();
    clearmarks();
    return 0;
}

}  // namespace physics
