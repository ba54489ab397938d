#include "activearea.h"
#include "integration.h"
#include "particlepair.h"
#include "partnersearch.h"
#include "passes.h"
#include "passstorage.h"
#include "physics/settings.h"
#include "physics/solver.h"
#include "physics/verlet.h"
#include "physics/world.h"

namespace physics {

namespace {

// Through the method table, so a derived particle type can replace update.
void integrate(const std::optional<detail::Motion>& part) {
    const detail::IntegratingPart integrating(part);
    const int32_t count = verletcount;
    for (int32_t i = 0; i < count; ++i) {
        Verlet& v = *verlets[i];
        if (v.active != 0 && detail::insideactivearea(v)) v.update();
    }
}

// Each pair is seen once, the particle at the lower position as q: `done`
// marks every particle already taken as q, and the pairing skips it. How q
// finds its partners is the search's business; which partners it tests, in
// which order and against which positions is fixed here and in collidepair.
template <detail::PartnerSearch Partners>
void separate(Partners& partners, detail::Friction friction) {
    const int32_t count = verletcount;
    for (int32_t i = 0; i < count; ++i) {
        Verlet& q = *verlets[i];
        if (q.active != 1) continue;
        partners.current(i);
        clamptobounds(q);
        if (!detail::insideactivearea(q)) {
            partners.moved(i);
            continue;
        }
        q.done = 1;
        q.Collided = 0;
        partners.taken(i);
        if (q.ghost != 0) continue;
        partners.pair(q, friction);
    }
    partners.finish();
}

// The reference: q against every particle in registry order.
struct EveryParticle {
    void current(int32_t) {}
    void moved(int32_t) {}
    void taken(int32_t) {}
    void pair(Verlet& q, detail::Friction friction) {
        const int32_t partners = verletcount;
        for (int32_t j = 0; j < partners; ++j) detail::collidepair(q, *verlets[j], friction);
    }
    void finish() {}
};

void clearmarks() {
    const int32_t count = verletcount;
    for (int32_t i = 0; i < count; ++i) verlets[i]->done = 0;
}

// Every particle taken as q in turn, paired through the chosen search.
void pairall(detail::Friction friction) {
    if (broadphase == Broadphase::direct) {
        EveryParticle partners;
        separate(partners, friction);
    } else {
        detail::NearbyParticles& partners = detail::passstorage().particles;
        partners.prepare();
        separate(partners, friction);
    }
    clearmarks();
}

}  // namespace

int32_t updateverlets() {
    integrate(std::nullopt);
    pairall(detail::Friction::apply);
    return 0;
}

void detail::integrateandpair(const StepContext& context) {
    integrate(context.part);
    pairall(context.friction);
}

void detail::pairagain(const StepContext& context) {
    pairall(context.friction);
}

}  // namespace physics
