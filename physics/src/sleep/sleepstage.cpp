/*
 * Decides at the start of each step which particles sleep through it, and at its end counts how
 * long the awake ones have been still. beginstep gathers islands to wake in wakes_ and
 * disturbances in movers_, from the edits left in the sleep state and from comparing records with
 * their kept fields; it wakes what they touch, and settle then groups the rest into islands.
 * endstep keeps the fields that the next beginstep compares against, so the two must be called in
 * turn around the step's work.
 */
#include "sleep/sleepstage.h"

#include <algorithm>
#include <cmath>

#include "bodies/constraintends.h"
#include "physics/constraint.h"
#include "physics/polyseg.h"
#include "physics/settings.h"
#include "physics/verlet.h"
#include "physics/world.h"
#include "workers/workers.h"
#include "world/registered.h"

namespace physics::detail {

namespace {

// wakeislands searches its list by halves, so it must be sorted; many particles of one island may
// also have named it, and {7, 3, 7} becomes {3, 7}.
void sortunique(std::vector<int32_t>& numbers) {
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
}

// A fixed particle's way from where the engine last left it to where it is.
Mover wayof(const ParticleRest& was, const Verlet& v) {
    const float radius = std::fabs(v.Siz);
    // With nothing kept there is no earlier place to sweep from, so the way is a single point.
    if (was.kept == 0) return {v.X, v.Y, v.X, v.Y, radius};
    return {was.X, was.Y, v.X, v.Y, std::max(std::fabs(was.Siz), radius)};
}

int32_t stepsneeded() {
    // At least 1, so that a particle whose count was just set to 0 cannot pass as still when
    // `sleepsteps` is 0 or less.
    return std::max(sleepsteps, 1);
}

}  // namespace

void SleepStage::beginstep(Workers& workers) {
    SleepState& state = sleepstate();
    // First of all, since everything below indexes the state by registry position.
    state.sync();
    resting_ = false;
    if (sleepislands == 0) {
        state.turnoff();
        return;
    }
    wakes_.clear();
    // Takes the edits' list and leaves the state an empty one, so each edit is handled in one
    // step; the movers go the same way.
    wakes_.swap(state.wakings());
    movers_.clear();
    movers_.swap(state.movers());
    // Gravity, damping, the bounds, the active area or the exclusions
    // changed: everything may move.
    if (!state.world().keep()) {
        state.wakeall();
        // No island is left for these numbers to name. The comparisons below still run, as they
        // refresh what is kept of fixed particles and segments.
        wakes_.clear();
    }
    compareparticles(state);
    comparesegments(state);
    // Uses canrest_, moved_ and reach_, which compareparticles has just filled, and may add to
    // wakes_, so it comes before the list is sorted.
    if (!movers_.empty()) disturb(state);
    sortunique(wakes_);
    // Before settle, so that it meets the woken particles as awake with a count of 0, which keeps
    // their sets from falling asleep in this step.
    state.wakeislands(wakes_);
    settle(workers, state);
    resting_ = findresting(state);
}

bool SleepStage::findresting(const SleepState& state) const {
    // Sleepers all have active 1, so equal counts mean that every particle that may sleep does. A
    // world with none that may sleep passes too, 0 against 0.
    if (nevertorest_ || state.sleepers() != restcount_) return false;
    for (int32_t k = 0; k < constraintcount; ++k) {
        const Constraint& c = *constraints[k];
        // A constraint with no sleeping end still has to be solved, even between two fixed
        // particles.
        if (hasends(c) && !state.linkasleep(c)) return false;
    }
    return true;
}

void SleepStage::compareparticles(SleepState& state) {
    const int32_t count = verletcount;
    canrest_.assign(static_cast<size_t>(count), 0);
    moved_.assign(static_cast<size_t>(count), 0);
    anymoved_ = false;
    restcount_ = 0;
    nevertorest_ = false;
    reach_ = 0.0;
    for (int32_t i = 0; i < count; ++i) {
        const Verlet& v = *verlets[i];
        ParticleRest& rest = state.particles()[i];
        const bool unchanged = rest.unchanged(v);
        if (v.active != 0 && v.active != 1) nevertorest_ = true;
        if (v.active == 1) {
            canrest_[i] = 1;
            ++restcount_;
            const double reach = std::fabs(double{v.Siz}) * (1.0 + nearshare);
            // A reach that is not finite is left out: it would make every mover's box infinite,
            // and the grid would file none.
            if (std::isfinite(reach)) reach_ = std::max(reach_, reach);
        }
        if (rest.island != 0) {
            if (!unchanged) wakes_.push_back(rest.island);
        } else if (v.active == 1) {
            if (!unchanged) rest.stillsteps = 0;
        } else {
            if (!unchanged) {
                moved_[i] = 1;
                anymoved_ = true;
                // The way is read before keep() below overwrites the old position.
                movers_.push_back(wayof(rest, v));
            }
            rest.keep(v);
        }
    }
}

void SleepStage::comparesegments(SleepState& state) {
    const int32_t count = polysegcount;
    for (int32_t j = 0; j < count; ++j) {
        const Polyseg& s = *polysegs[j];
        SegmentRest& rest = state.segments()[j];
        if (rest.unchanged(s)) continue;
        // The old place and the new one are two separate lines: what rested on the old one must
        // wake, and so must what the new one may touch. A segment seen for the first time has only
        // the new one.
        if (rest.kept != 0) movers_.push_back({rest.X1, rest.Y1, rest.X2, rest.Y2, 0.0f});
        movers_.push_back({s.X1, s.Y1, s.X2, s.Y2, 0.0f});
        rest.keep(s);
    }
}

void SleepStage::disturb(SleepState& state) {
    movergrid_.file(movers_, reach_);
    const int32_t count = verletcount;
    for (int32_t i = 0; i < count; ++i) {
        // canrest_ covers sleepers and awake particles alike; restless() tells them apart.
        if (canrest_[i] != 0 && movergrid_.near(*verlets[i])) restless(state, i);
    }
    if (!anymoved_) return;
    // A link pulls as a fixed end moves, however far it is.
    for (int32_t k = 0; k < constraintcount; ++k) {
        const Constraint& c = *constraints[k];
        if (!hasends(c)) continue;
        const int32_t a = registeredposition(*c.v1);
        const int32_t b = registeredposition(*c.v2);
        if (a == notregistered || b == notregistered) continue;
        // Either end may be the fixed one, so both directions are tried.
        if (moved_[a] != 0 && canrest_[b] != 0) restless(state, b);
        if (moved_[b] != 0 && canrest_[a] != 0) restless(state, a);
    }
}

void SleepStage::restless(SleepState& state, int32_t i) {
    ParticleRest& rest = state.particles()[i];
    if (rest.island != 0) {
        // Only noted here: the whole island wakes at once when beginstep passes the list on.
        wakes_.push_back(rest.island);
    } else {
        rest.stillsteps = 0;
    }
}

int32_t SleepStage::node(const SleepState& state, int32_t i) {
    if (!state.sleeps(i)) return i;
    const int32_t island = state.particles()[i].island;
    // All sleepers of an island share one node, so joining any one of them joins the whole island
    // without walking through its particles.
    const auto [entry, made] = tokens_.try_emplace(island, 0);
    if (made) {
        entry->second = sets_.add();
        tokenlist_.emplace_back(island, entry->second);
    }
    return entry->second;
}

// The sets are found only when one may fall asleep or wake: some awake
// particle has been still long enough, or some particle sleeps that an
// awake one may touch.
void SleepStage::settle(Workers& workers, SleepState& state) {
    const int32_t count = verletcount;
    const int32_t needed = stepsneeded();
    bool anyawake = false, anystill = false;
    for (int32_t i = 0; i < count; ++i) {
        if (canrest_[i] == 0 || state.sleeps(i)) continue;
        anyawake = true;
        if (state.particles()[i].stillsteps >= needed) anystill = true;
    }
    if (!anyawake || (state.sleepers() == 0 && !anystill)) return;

    pairs_.find(workers, 1, &state, PairsFor::islands);
    sets_.begin(count);
    tokens_.clear();
    tokenlist_.clear();
    for (const ParticlePair& pair : pairs_.pairs()) {
        sets_.join(node(state, pair.first), node(state, pair.second));
    }
    for (int32_t k = 0; k < constraintcount; ++k) {
        const Constraint& c = *constraints[k];
        if (!hasends(c)) continue;
        const int32_t a = registeredposition(*c.v1);
        const int32_t b = registeredposition(*c.v2);
        // A fixed end joins nothing, so two piles linked to the same fixed particle stay separate
        // islands.
        if (a == notregistered || b == notregistered || canrest_[a] == 0 || canrest_[b] == 0) {
            continue;
        }
        sets_.join(node(state, a), node(state, b));
    }

    // A set is restless when one of its awake particles has not been still
    // long enough; a sleeping island in it wakes, the others fall asleep.
    restless_.assign(static_cast<size_t>(sets_.size()), 0);
    for (int32_t i = 0; i < count; ++i) {
        if (canrest_[i] == 0 || state.sleeps(i)) continue;
        // With 3 steps needed, a set whose awake particles count 5, 3 and 1 is restless because of
        // the last, and all three stay awake.
        if (state.particles()[i].stillsteps < needed) restless_[sets_.root(i)] = 1;
    }
    numbers_.assign(static_cast<size_t>(sets_.size()), 0);
    for (int32_t i = 0; i < count; ++i) {
        if (canrest_[i] == 0 || state.sleeps(i)) continue;
        const int32_t root = sets_.root(i);
        // The first awake particle of a quiet set draws the number for all of it. 0 can mean none
        // drawn, as newisland() counts from 1. A set of sleepers alone draws none and its islands
        // keep their numbers.
        if (restless_[root] == 0 && numbers_[root] == 0) numbers_[root] = state.newisland();
    }
    wakes_.clear();
    relabels_.clear();
    for (const auto& [island, token] : tokenlist_) {
        const int32_t root = sets_.root(token);
        if (restless_[root] != 0) {
            wakes_.push_back(island);
        } else if (numbers_[root] != 0) {
            relabels_.emplace_back(island, numbers_[root]);
        }
    }
    std::sort(relabels_.begin(), relabels_.end());
    sortunique(wakes_);

    for (int32_t i = 0; i < count; ++i) {
        if (canrest_[i] == 0) continue;
        if (state.sleeps(i)) {
            const int32_t island = state.particles()[i].island;
            // Pairs sort by island first, and (island, 0) comes before any real entry for it. With
            // relabels (3, 9) and (5, 9), island 5 finds its own entry; island 4 lands on (5, 9)
            // too, so the island must be compared before it is used.
            const auto found =
                std::lower_bound(relabels_.begin(), relabels_.end(), std::make_pair(island, 0));
            if (found != relabels_.end() && found->first == island) state.relabel(i, found->second);
            continue;
        }
        const int32_t root = sets_.root(i);
        // The number is not 0 here: this particle is awake in a quiet set, so the loop above drew
        // one for it.
        if (restless_[root] == 0) state.fallasleep(i, numbers_[root]);
    }
    // The restless islands were not relabelled, so their old numbers still find their particles.
    state.wakeislands(wakes_);
}

// A resting step moved nothing, and every fixed particle was kept as it began.
void SleepStage::endstep(Workers& workers) {
    if (sleepislands == 0 || resting_) return;
    SleepState& state = sleepstate();
    const double speed = sleepspeed;
    const double still = speed * speed;
    // Each turn writes only its own particle's entry, so blocks do not depend on one another.
    inblocks(workers, verletcount, particlesperblock, [&](int32_t begin, int32_t end) {
        for (int32_t i = begin; i < end; ++i) {
            if (state.sleeps(i)) continue;
            const Verlet& v = *verlets[i];
            ParticleRest& rest = state.particles()[i];
            if (v.active == 1) {
                const double dx = static_cast<double>(v.X) - v.OX;
                const double dy = static_cast<double>(v.Y) - v.OY;
                // Squares are compared to spare a root: at speed 0.5 a move of (0.3, 0.3) gives
                // 0.18 < 0.25 and is still, while (0.4, 0.4) gives 0.32 and is not. The test of
                // the sign is needed because a negative speed squares to a positive one. A NaN
                // move fails the comparison and starts the count again.
                if (speed > 0.0 && dx * dx + dy * dy < still) {
                    if (rest.stillsteps < INT32_MAX) ++rest.stillsteps;
                } else {
                    rest.stillsteps = 0;
                }
            }
            // Taken after the step's own changes, so that the next comparison shows only what was
            // written between steps.
            rest.keep(v);
        }
    });
}

}  // namespace physics::detail
