#include "parallelsolver.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <typeinfo>

#include "bodies/constraintends.h"
#include "parallel/threadcount.h"
#include "physics/constraint.h"
#include "physics/settings.h"
#include "physics/taskrunner.h"
#include "physics/verlet.h"
#include "physics/world.h"
#include "solver/integration.h"
#include "solver/particlepair.h"
#include "solver/particleturn.h"
#include "solver/partnerstate.h"
#include "solver/relaxation.h"
#include "solver/segmentpass.h"
#include "workers/blocks.h"
#include "world/registered.h"

namespace physics::detail {

namespace {

// Calls each(i) for every i of [0, count), a block at a time on the workers.
template <class Each>
void forall(Workers& workers, int32_t count, int32_t blocksize, Each each) {
    inblocks(workers, count, blocksize, [&](int32_t begin, int32_t end) {
        for (int32_t i = begin; i < end; ++i) each(i);
    });
}

// Calls each(item) for the items of every colour, a colour at a time, then
// for the overflow's in order on this thread.
template <class Each>
void bycolour(Workers& workers, const Colouring& colouring, Each each) {
    for (int32_t colour = 0; colour < Colouring::colours; ++colour) {
        const std::vector<int32_t>& items = colouring.items(colour);
        // A colour is used only once every colour before it is.
        if (items.empty()) break;
        forall(workers, static_cast<int32_t>(items.size()), pairsperblock,
               [&](int32_t k) { each(items[k]); });
    }
    for (const int32_t item : colouring.items(Colouring::colours)) each(item);
}

// A constraint's end by its registry position; unnamed when it is not
// registered, so that its constraints are relaxed apart.
int32_t positionof(const Verlet& v) {
    static_assert(Colouring::unnamed == notregistered);
    return registeredposition(v);
}

}  // namespace

ParallelSolver::ParallelSolver() : hardware_(hardwarethreads()) {}

// The threads asked for are counted once a step, not at every job.
Workers& ParallelSolver::workersforstep() {
    const int32_t count = taskrunner != nullptr ? 1 : threadcount(hardware_);
    if (!workers_ || workers_->count() != count || workers_->runner() != taskrunner) {
        workers_.reset();  // the old threads end before the new ones start
        workers_ = std::make_unique<Workers>(count, taskrunner);
    }
    return *workers_;
}

void ParallelSolver::integrate(const StepContext& context) {
    integrateandmark(context);
    marked_ = true;
    if (context.part == 0 || paired_ != verletcount) {
        findpairs(context, context.parts - 1 - context.part);
    }
}

// On the copies the marks made: a crowd's pairs reach far through the
// records, and the copies are packed.
void ParallelSolver::pair(const StepContext& context, Friction friction) {
    Workers& workers = *context.workers;
    if (!marked_) marktakers(context);
    marked_ = false;
    const std::vector<ParticlePair>& pairs = contacts_.pairs();
    bycolour(workers, paircolours_, [&](int32_t k) {
        const ParticlePair pair = pairs[k];
        if (takers_[pair.first] != 0) {
            pushapart(states_[pair.first], states_[pair.second], friction);
        } else if (takers_[pair.second] != 0) {
            pushapart(states_[pair.second], states_[pair.first], friction);
        }
    });
    forall(workers, verletcount, particlesperblock, [this, sleep = context.sleep](int32_t i) {
        if (!asleep(sleep, i)) states_[i].writeback(*verlets[i]);
    });
}

void ParallelSolver::relax(const StepContext& context) {
    if (context.iterations <= 0) return;
    const int32_t count = constraintcount;
    constraintcolours_.begin(verletcount);
    for (int32_t k = 0; k < count; ++k) {
        const Constraint& c = *constraints[k];
        if (hasends(c) && !context.linkasleep(c)) {
            constraintcolours_.add(k, positionof(*c.v1), positionof(*c.v2));
        }
    }
    eachrelaxationpass(context.iterations, [&](bool finalpass, bool) {
        bycolour(*context.workers, constraintcolours_,
                 [finalpass](int32_t k) { detail::relax(*constraints[k], finalpass); });
    });
    std::vector<std::shared_ptr<Constraint>> broken;
    for (int32_t k = 0; k < count; ++k) {
        const Constraint& c = *constraints[k];
        if (hasends(c) && !context.linkasleep(c) && c.setremove != 0) {
            broken.push_back(constraints[k]);
        }
    }
    for (const std::shared_ptr<Constraint>& c : broken) c->remove();
}

void ParallelSolver::collidesegments(const StepContext& context, Friction friction) {
    collidesegmentsonworkers(context, friction);
}

void ParallelSolver::findpairs(const StepContext& context, int32_t partsafter) {
    contacts_.find(*context.workers, partsafter, context.sleep, PairsFor::solver);
    paired_ = verletcount;
    const std::vector<ParticlePair>& pairs = contacts_.pairs();
    paircolours_.begin(paired_);
    // From the last pair to the first: a pile of particles registered from
    // the top down (a rain's) is then solved from its foot upwards, each
    // colour lifting the next rows off the ones already placed, and comes to
    // rest; coloured from the first pair, its top kept sinking.
    for (auto k = static_cast<int32_t>(pairs.size()) - 1; k >= 0; --k) {
        paircolours_.add(k, pairs[k].first, pairs[k].second);
    }
    // Each thread then takes, in every colour, pairs of the particles it
    // integrates, which its core has cached.
    paircolours_.reversecolours();
}

// The engine's own update runs on every thread, each particle marked as soon
// as it is integrated. A type with its own update may read or write
// anything, so those run after, on this thread, in registry order, and are
// marked then; should one add or remove particles, the pairs are found again.
// A sleeping particle is neither integrated nor a taker.
void ParallelSolver::integrateandmark(const StepContext& context) {
    Workers& workers = *context.workers;
    const IntegratingPart integrating(context.motion);
    const int32_t count = verletcount;
    derived_.resize(static_cast<size_t>(count));
    takers_.resize(static_cast<size_t>(count));
    states_.resize(static_cast<size_t>(count));
    std::atomic<bool> anyderived = false;
    const SleepState* const sleep = context.sleep;
    forall(workers, count, particlesperblock, [&](int32_t i) {
        if (asleep(sleep, i)) {
            derived_[i] = 0;
            takers_[i] = 0;
            return;
        }
        Verlet& v = *verlets[i];
        derived_[i] = typeid(v) != typeid(Verlet) ? 1 : 0;
        if (derived_[i] != 0) {
            anyderived.store(true, std::memory_order_relaxed);
            return;
        }
        if (integrates(v)) v.Verlet::update();
        mark(i);
    });
    if (!anyderived) return;
    for (int32_t i = 0; i < count; ++i) {
        Verlet& v = *verlets[i];
        if (derived_[i] != 0 && integrates(v)) v.update();
    }
    // An update that added or removed particles leaves other positions to mark.
    if (verletcount != count) {
        marktakers(context);
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        if (derived_[i] != 0) mark(i);
    }
    // Such an update may also have moved particles marked before it, whose
    // copies the pairs would push and write back over the move.
    forall(workers, count, particlesperblock, [this, sleep](int32_t i) {
        if (!asleep(sleep, i)) states_[i] = PartnerState::of(*verlets[i]);
    });
}

void ParallelSolver::marktakers(const StepContext& context) {
    takers_.resize(static_cast<size_t>(verletcount));
    states_.resize(static_cast<size_t>(verletcount));
    forall(*context.workers, verletcount, particlesperblock,
           [this, sleep = context.sleep](int32_t i) {
               if (asleep(sleep, i)) {
                   takers_[i] = 0;
               } else {
                   mark(i);
               }
           });
}

// A particle's turn as the sequential pass takes it; a taken ghost pairs
// with nothing, so it is no taker. The pass's marks are left clear.
void ParallelSolver::mark(int32_t i) {
    Verlet& v = *verlets[i];
    v.done = 0;
    takers_[i] = moves(v) && taketurn(v) && v.ghost == 0 ? 1 : 0;
    states_[i] = PartnerState::of(v);
}

}  // namespace physics::detail
