// Sleep: what the world keeps of its resting islands between steps.
//
// An island is a set of particles whose `active` is 1, joined by
// constraints and by touching: two particles touch when their boxes, each
// grown by a quarter of its radius and stretched over the move the particle
// makes in a step, overlap, and they may collide (neither a ghost, different
// IDs, not excluded). Islands are found anew at every step (sleepstage.h) by
// union-find over the constraints and the pairs found in that step, whose
// partition depends on those pairs alone, never on the order of the unions
// or on the threads. An island sleeps only as a whole, once every particle
// in it has been still (moved less than `sleepspeed` over a whole step) for
// `sleepsteps` steps in a row; a particle touching, or linked to, a fixed
// particle or a segment that moved does not count as still. A sleeping
// particle is not integrated, pushed, clamped or relaxed, nor is it a
// partner of an awake one: the passes skip it as if it were not registered,
// and anything awake that could touch it within a step wakes it first. When it falls asleep its
// previous position is set to its position and VX, VY to 0, so it has no speed, and from then on
// the engine writes none of its fields.
//
// The state lives here, not in public fields of Verlet: an application
// writes the records' fields directly, and a field of this kind would be one
// more it could set out of step with the island it names. It is kept per
// registry position, and the records' Create and remove edit it as they edit
// the registry (the same swap on a removal), so position i here is always
// verlets[i]'s. A snapshot holds it all (snapshot/sleepsection.cpp), so a
// resumed run sleeps and wakes as the straight one.
//
// Waking. An application may write any field at any time, so each step
// begins by comparing every particle with the fields the engine last left
// it with (`ParticleRest`, kept at the end of the step, or when it fell
// asleep), bit for bit: one read of each record, far cheaper than
// integrating it, and it sees every write, through a method or not. A
// sleeping particle that differs wakes its island; an awake one starts its
// count of still steps again (a particle set in mid-air is not still); a
// fixed particle that differs, like a segment whose ends differ, is a
// mover, and every particle near where it was or is now wakes or starts
// counting again. What leaves no record to compare is told by the edits
// themselves: a removed particle wakes its island (or, awake, is a mover
// where it stood), a removed segment is a mover, and a constraint created
// or removed wakes its ends' islands; those wait here for the next step.
// A change of gravity, damping, the bounds, the active area or the
// exclusions wakes every island. An island woken at the start of a step
// takes part in that whole step, and anything awake that would touch a
// sleeping island in it wakes that island first: so nothing is left in the
// air (take the floor away, and the whole pile falls in the next step).
// wake() and wakeall() (sleep.h) wake at once.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace physics {
class Constraint;
class Polyseg;
class Verlet;
}  // namespace physics

namespace physics::detail {

// A particle's sleep, and its fields that decide how it moves and what it
// touches as the engine last left them.
struct ParticleRest {
    int32_t island = 0;      // 0: awake; else the number of the sleeping island it is in
    int32_t stillsteps = 0;  // steps in a row it has moved less than sleepspeed
    int32_t kept = 0;        // 1 once the fields below hold its own
    float X = 0.0f;
    float Y = 0.0f;
    float OX = 0.0f;
    float OY = 0.0f;
    float Siz = 0.0f;
    float mass = 0.0f;
    float friccr = 0.0f;
    int32_t active = 0;
    int32_t ghost = 0;
    int32_t ID = 0;

    void keep(const Verlet& v);
    // Whether v's fields have the bits kept, NaN and -0 included.
    bool unchanged(const Verlet& v) const;
};

// A segment's ends as the last step left them.
struct SegmentRest {
    int32_t kept = 0;  // 1 once the ends below hold its own
    float X1 = 0.0f;
    float Y1 = 0.0f;
    float X2 = 0.0f;
    float Y2 = 0.0f;

    void keep(const Polyseg& s);
    bool unchanged(const Polyseg& s) const;
};

// What the application changed that moves particles: a fixed particle's way
// from where it was to where it is (a circle swept along a line), a segment
// (a line of radius 0), a removed particle where it stood (a circle).
struct Mover {
    float x1 = 0.0f;
    float y1 = 0.0f;
    float x2 = 0.0f;
    float y2 = 0.0f;
    float radius = 0.0f;
};

// The settings that change how everything moves, and the exclusions, as the
// last step saw them.
struct WorldRest {
    int32_t kept = 0;
    float gravityx = 0.0f;
    float gravityy = 0.0f;
    float damping = 0.0f;
    int32_t boundsleft = 0;
    int32_t boundstop = 0;
    int32_t boundsright = 0;
    int32_t boundsbottom = 0;
    int32_t activeleft = 0;
    int32_t activetop = 0;
    int32_t activeright = 0;
    int32_t activebottom = 0;
    std::vector<std::pair<int32_t, int32_t>> exclusions;

    // Keeps the world as it is now; returns whether it was as kept.
    bool keep();
};

class SleepState {
public:
    // The registries' edits, as Create and remove make them.
    void particleadded();
    // After the swap-removal of `removed` from `position`.
    void particleremoved(int32_t position, const Verlet& removed);
    void segmentadded();
    void segmentremoved(int32_t position, const Polyseg& removed);
    // A constraint created or removed: its ends' islands wake.
    void linkchanged(const Constraint& c);

    // Whether the particle at registry position i sleeps.
    bool sleeps(int32_t i) const { return asleep_[i] != 0; }
    // Whether v is registered and sleeps.
    bool sleeps(const Verlet& v) const;
    // Whether either end of c sleeps.
    bool linkasleep(const Constraint& c) const;
    int32_t sleepers() const { return sleepers_; }

    // Every island awake, every count of still steps started again.
    void wakeall();
    // The islands named, awake, their particles' counts started again.
    // `islands` is sorted.
    void wakeislands(const std::vector<int32_t>& islands);
    // The particle at position i falls asleep in `island`: no speed, its
    // fields kept.
    void fallasleep(int32_t i, int32_t island);
    // The sleeping particle at position i joins `island`.
    void relabel(int32_t i, int32_t island);
    // A number no sleeping island has.
    int32_t newisland();

    // Sleep turned off: every island awake, nothing left for the next step.
    void turnoff();
    // One entry for every registered particle and segment, should an
    // application have written a registry's count itself.
    void sync();

    std::vector<ParticleRest>& particles() { return particles_; }
    const std::vector<ParticleRest>& particles() const { return particles_; }
    std::vector<SegmentRest>& segments() { return segments_; }
    const std::vector<SegmentRest>& segments() const { return segments_; }
    WorldRest& world() { return world_; }
    const WorldRest& world() const { return world_; }
    // What the edits left for the next step: islands to wake, movers.
    std::vector<int32_t>& wakings() { return wakings_; }
    const std::vector<int32_t>& wakings() const { return wakings_; }
    std::vector<Mover>& movers() { return movers_; }
    const std::vector<Mover>& movers() const { return movers_; }
    int32_t nextisland() const { return nextisland_; }

    // Everything at once, for a snapshot's restore; the sleepers counted
    // from the particles.
    void install(std::vector<ParticleRest> particles, std::vector<SegmentRest> segments,
                 WorldRest world, std::vector<int32_t> wakings, std::vector<Mover> movers,
                 int32_t nextisland);

private:
    void wake(int32_t i);

    std::vector<ParticleRest> particles_;  // by registry position, as verlets
    std::vector<uint8_t> asleep_;        // by registry position: island != 0, packed for the passes
    std::vector<SegmentRest> segments_;  // by registry position, as polysegs
    WorldRest world_;
    std::vector<int32_t> wakings_;
    std::vector<Mover> movers_;
    int32_t sleepers_ = 0;
    int32_t nextisland_ = 1;
};

// The world's; clearworld empties it.
SleepState& sleepstate();
void clearsleepstate();
// The world's while some particle sleeps, else null: what the passes skip.
const SleepState* sleepingnow();

// Whether the particle at registry position i sleeps, given sleepingnow().
// The passes read the pointer into a local once, so that their loops test
// it without reading it again after every call they make.
inline bool asleep(const SleepState* sleep, int32_t i) {
    return sleep != nullptr && sleep->sleeps(i);
}

}  // namespace physics::detail
