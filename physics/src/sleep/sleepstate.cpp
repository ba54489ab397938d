/*
 * Holds which particles sleep, in which island, and the fields the engine last left in each
 * record, all by registry position. Edits to the registries come in through the added, removed and
 * linkchanged methods, which keep the entries lined up and queue islands to wake and movers for
 * the next step; the sleep stage takes those queues and then changes sleep through wakeislands,
 * fallasleep and relabel. An entry's island, its asleep_ flag and the sleepers_ count say the same
 * thing three ways and must change together.
 */
#include "sleep/sleepstate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <platform/bitcast.h>

#include "physics/constraint.h"
#include "physics/exclusion.h"
#include "physics/polyseg.h"
#include "physics/settings.h"
#include "physics/verlet.h"
#include "physics/world.h"
#include "world/registered.h"

namespace physics::detail {

namespace {

SleepState state;

// Bit for bit, so that a NaN written over a NaN of another payload, or -0
// over 0, counts as a change, and a NaN kept as itself does not.
bool same(float a, float b) {
    return platform::bitcast<uint32_t>(a) == platform::bitcast<uint32_t>(b);
}

}  // namespace

SleepState& sleepstate() {
    return state;
}

void clearsleepstate() {
    // Assigned in place, so references from sleepstate() stay good; island numbers start from 1
    // again.
    state = SleepState{};
}

const SleepState* sleepingnow() {
    return state.sleepers() > 0 ? &state : nullptr;
}

// Leaves island and stillsteps alone, so callers may set those before or after.
void ParticleRest::keep(const Verlet& v) {
    kept = 1;
    X = v.X;
    Y = v.Y;
    OX = v.OX;
    OY = v.OY;
    Siz = v.Siz;
    mass = v.mass;
    friccr = v.friccr;
    active = v.active;
    ghost = v.ghost;
    ID = v.ID;
}

bool ParticleRest::unchanged(const Verlet& v) const {
    // A new entry is all zeros, which a real particle at the origin could match; testing `kept`
    // first makes it count as changed.
    return kept != 0 && same(X, v.X) && same(Y, v.Y) && same(OX, v.OX) && same(OY, v.OY) &&
           same(Siz, v.Siz) && same(mass, v.mass) && same(friccr, v.friccr) && active == v.active &&
           ghost == v.ghost && ID == v.ID;
}

void SegmentRest::keep(const Polyseg& s) {
    kept = 1;
    X1 = s.X1;
    Y1 = s.Y1;
    X2 = s.X2;
    Y2 = s.Y2;
}

bool SegmentRest::unchanged(const Polyseg& s) const {
    return kept != 0 && same(X1, s.X1) && same(Y1, s.Y1) && same(X2, s.X2) && same(Y2, s.Y2);
}

// The members have the same names as the settings, so the globals need `physics::` in front;
// without it a member would be compared with itself. The first call finds nothing kept and returns
// false.
bool WorldRest::keep() {
    const bool samesettings =
        kept != 0 && same(gravityx, physics::gravityx) && same(gravityy, physics::gravityy) &&
        same(damping, physics::damping) && boundsleft == physics::boundsleft &&
        boundstop == physics::boundstop && boundsright == physics::boundsright &&
        boundsbottom == physics::boundsbottom && activeleft == physics::activeleft &&
        activetop == physics::activetop && activeright == physics::activeright &&
        activebottom == physics::activebottom;
    const bool sameexclusions =
        exclusions.size() == exclusionlist.size() &&
        std::equal(exclusions.begin(), exclusions.end(), exclusionlist.begin(),
                   [](const std::pair<int32_t, int32_t>& ids, const std::shared_ptr<IDexc>& entry) {
                       return entry && ids.first == entry->id1 && ids.second == entry->id2;
                   });
    if (samesettings && sameexclusions) return true;
    kept = 1;
    gravityx = physics::gravityx;
    gravityy = physics::gravityy;
    damping = physics::damping;
    boundsleft = physics::boundsleft;
    boundstop = physics::boundstop;
    boundsright = physics::boundsright;
    boundsbottom = physics::boundsbottom;
    activeleft = physics::activeleft;
    activetop = physics::activetop;
    activeright = physics::activeright;
    activebottom = physics::activebottom;
    exclusions.clear();
    for (const std::shared_ptr<IDexc>& entry : exclusionlist) {
        if (entry) exclusions.emplace_back(entry->id1, entry->id2);
    }
    return false;
}

void SleepState::particleadded() {
    particles_.emplace_back();
    asleep_.push_back(0);
}

void SleepState::particleremoved(int32_t position, const Verlet& removed) {
    if (static_cast<size_t>(position) >= particles_.size()) return;  // see sync()
    const ParticleRest& gone = particles_[position];
    // `gone` refers to the entry that the swap below overwrites, so all that is needed from it is
    // read before that.
    if (gone.island != 0) {
        wakings_.push_back(gone.island);
        // The entry leaves before its island is woken, so wake() will not count it off.
        --sleepers_;
    } else {
        // What rested on it must not sleep where it stood.
        movers_.push_back({removed.X, removed.Y, removed.X, removed.Y, std::fabs(removed.Siz)});
    }
    // The same swap as the registry's: removing position 1 of 4 brings entry 3 to position 1. For
    // the last position it copies onto itself and is then dropped.
    particles_[position] = particles_.back();
    asleep_[position] = asleep_.back();
    particles_.pop_back();
    asleep_.pop_back();
}

void SleepState::segmentadded() {
    segments_.emplace_back();
}

void SleepState::segmentremoved(int32_t position, const Polyseg& removed) {
    if (static_cast<size_t>(position) >= segments_.size()) return;  // see sync()
    movers_.push_back({removed.X1, removed.Y1, removed.X2, removed.Y2, 0.0f});
    const SegmentRest& gone = segments_[position];
    // If its ends were written since they were last kept, particles may still rest where it was
    // before, so that place is a mover as well.
    if (gone.kept != 0 && !gone.unchanged(removed)) {
        movers_.push_back({gone.X1, gone.Y1, gone.X2, gone.Y2, 0.0f});
    }
    segments_[position] = segments_.back();
    segments_.pop_back();
}

void SleepState::linkchanged(const Constraint& c) {
    for (const Verlet* end : {c.v1.get(), c.v2.get()}) {
        if (end == nullptr) continue;
        const int32_t i = registeredposition(*end);
        // An end may be unregistered, or stand past the entries when the registry's count was
        // written directly and sync() has not run since.
        if (i == notregistered || i >= static_cast<int32_t>(particles_.size())) continue;
        if (particles_[i].island != 0) {
            wakings_.push_back(particles_[i].island);
        } else {
            // An awake end has no island to queue, so its count starts again at once.
            particles_[i].stillsteps = 0;
        }
    }
}

bool SleepState::sleeps(const Verlet& v) const {
    const int32_t i = registeredposition(v);
    return i != notregistered && i < static_cast<int32_t>(asleep_.size()) && asleep_[i] != 0;
}

bool SleepState::linkasleep(const Constraint& c) const {
    // Both ends are dereferenced, so callers must know that neither is null, as the sleep stage
    // does by asking hasends first.
    return sleeps(*c.v1) || sleeps(*c.v2);
}

void SleepState::wakeall() {
    for (ParticleRest& rest : particles_) {
        rest.island = 0;
        rest.stillsteps = 0;
    }
    std::fill(asleep_.begin(), asleep_.end(), 0);
    sleepers_ = 0;
    // The queued numbers name islands that no longer exist. Queued movers stay, since they can
    // still disturb what is near them.
    wakings_.clear();
}

void SleepState::wakeislands(const std::vector<int32_t>& islands) {
    if (islands.empty() || sleepers_ == 0) return;
    const auto count = static_cast<int32_t>(particles_.size());
    for (int32_t i = 0; i < count; ++i) {
        const int32_t island = particles_[i].island;
        // 0 marks an awake particle and is ruled out before the search.
        if (island != 0 && std::binary_search(islands.begin(), islands.end(), island)) wake(i);
    }
}

// For a sleeping particle only: on an awake one the count of sleepers would fall one too low.
void SleepState::wake(int32_t i) {
    particles_[i].island = 0;
    particles_[i].stillsteps = 0;
    asleep_[i] = 0;
    --sleepers_;
}

void SleepState::fallasleep(int32_t i, int32_t island) {
    Verlet& v = *verlets[i];
    v.OX = v.X;
    v.OY = v.Y;
    v.VX = 0.0f;
    v.VY = 0.0f;
    ParticleRest& rest = particles_[i];
    rest.island = island;
    // Kept only after the speed is cleared: with the old OX and OY kept, the next step would see a
    // change and wake the island again.
    rest.keep(v);
    asleep_[i] = 1;
    ++sleepers_;
}

void SleepState::relabel(int32_t i, int32_t island) {
    // The particle sleeps before and after, so its flag and the count of sleepers stay as they
    // are.
    particles_[i].island = island;
}

int32_t SleepState::newisland() {
    // Goes back to 1 and not 0 at the end of the range, as 0 stands for awake.
    const int32_t island = nextisland_;
    // After two thousand million islands the numbers start again; an island
    // that slept all that while may then share its number, and wake with
    // the other.
    nextisland_ = nextisland_ == INT32_MAX ? 1 : nextisland_ + 1;
    return island;
}

void SleepState::turnoff() {
    // Called at every step while sleep is off, so the walk over all particles is made only when
    // some still sleep.
    if (sleepers_ > 0) wakeall();
    wakings_.clear();
    movers_.clear();
}

void SleepState::sync() {
    // The registries change only through Create and remove, which keep this
    // in step; a count an application wrote itself is met as it is.
    const auto particles = static_cast<size_t>(std::max(verletcount, 0));
    // If the count fell from 10 to 8, entries 8 and 9 go, and the islands they slept in are queued
    // so that the rest of each wakes. If it rose, the new entries start awake with nothing kept.
    if (particles_.size() != particles) {
        for (size_t i = particles; i < particles_.size(); ++i) {
            if (particles_[i].island != 0) wakings_.push_back(particles_[i].island);
        }
        particles_.resize(particles);
        asleep_.resize(particles);
        // Counted afresh, as the entries cut off may have been sleepers.
        sleepers_ = static_cast<int32_t>(std::count(asleep_.begin(), asleep_.end(), 1));
    }
    segments_.resize(static_cast<size_t>(std::max(polysegcount, 0)));
}

void SleepState::install(std::vector<ParticleRest> particles, std::vector<SegmentRest> segments,
                         WorldRest world, std::vector<int32_t> wakings, std::vector<Mover> movers,
                         int32_t nextisland) {
    particles_ = std::move(particles);
    segments_ = std::move(segments);
    world_ = std::move(world);
    wakings_ = std::move(wakings);
    movers_ = std::move(movers);
    nextisland_ = nextisland;
    // The flags and the count are not passed in but worked out from the islands, so they agree
    // with the particles whatever was held before.
    asleep_.resize(particles_.size());
    sleepers_ = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        asleep_[i] = particles_[i].island != 0 ? 1 : 0;
        sleepers_ += asleep_[i];
    }
}

}  // namespace physics::detail
