#include "solver/sequentialsolver.h"

#include "physics/settings.h"
#include "physics/verlet.h"
#include "physics/world.h"
#include "solver/integration.h"
#include "solver/nearbyparticles.h"
#include "solver/particlepair.h"
#include "solver/particleturn.h"
#include "solver/partnersearch.h"

namespace physics::detail {

namespace {

// Each pair is seen once, the particle at the lower position as q: `done`
// marks every particle already taken as q, and the pairing skips it. How q
// finds its partners is the search's business; which partners it tests, in
// which order and against which positions is fixed here and in collidepair.
// A sleeping particle is neither taken nor anyone's partner.
template <PartnerSearch Partners>
void separate(const StepContext& context, Partners& partners, Friction friction) {
    const int32_t count = verletcount;
    const SleepState* const sleep = context.sleep;
    for (int32_t i = 0; i < count; ++i) {
        if (asleep(sleep, i)) continue;
        Verlet& q = *verlets[i];
        if (!moves(q)) continue;
        partners.current(i);
        if (!taketurn(q)) {
            partners.moved(i);
            continue;
        }
        q.done = 1;
        partners.taken(i);
        if (q.ghost != 0) continue;
        partners.pair(q, friction);
    }
    partners.finish();
}

// The reference: q against every awake particle in registry order.
struct EveryParticle {
    const StepContext& context;

    void current(int32_t) {}
    void moved(int32_t) {}
    void taken(int32_t) {}
    void pair(Verlet& q, Friction friction) {
        const int32_t partners = verletcount;
        const SleepState* const sleep = context.sleep;
        for (int32_t j = 0; j < partners; ++j) {
            if (!asleep(sleep, j)) collidepair(q, *verlets[j], friction);
        }
    }
    void finish() {}
};

// A sleeping particle was not marked.
void clearmarks(const StepContext& context) {
    const int32_t count = verletcount;
    const SleepState* const sleep = context.sleep;
    for (int32_t i = 0; i < count; ++i) {
        if (!asleep(sleep, i)) verlets[i]->done = 0;
    }
}

}  // namespace

// Through the method table, so a derived particle type can replace update.
void SequentialSolver::integrate(const StepContext& context) {
    const IntegratingPart integrating(context.motion);
    const int32_t count = verletcount;
    const SleepState* const sleep = context.sleep;
    for (int32_t i = 0; i < count; ++i) {
        if (asleep(sleep, i)) continue;
        Verlet& v = *verlets[i];
        if (integrates(v)) v.update();
    }
}

void SequentialSolver::pair(const StepContext& context, Friction friction) {
    if (context.broadphase == Broadphase::direct) {
        EveryParticle partners{context};
        separate(context, partners, friction);
    } else {
        context.nearby->prepare(context.sleep);
        separate(context, *context.nearby, friction);
    }
    clearmarks(context);
}

}  // namespace physics::detail
