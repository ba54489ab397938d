/*
 * Writes the engine's sleep state as one section of a snapshot, and reads it back into a
 * SleepReading checked against the live particles and segments. Both directions keep one order:
 * next island, world, its exclusions, particles, segments, islands to wake, movers. Each table is
 * packed row against row from a row of zeros. What was kept of a particle or segment is first
 * combined with what keep() would take from the record now, and reading undoes this with the same
 * values, so the records must have been read, fields and all, before this section.
 */
#include "snapshot/sleepsection.h"

#include <cstdint>
#include <utility>

#include "physics/polyseg.h"
#include "physics/verlet.h"
#include "physics/world.h"
#include "sleep/sleepstate.h"
#include "snapshot/decimal.h"
#include "snapshot/format.h"
#include "snapshot/reading.h"
#include "snapshot/rows.h"

namespace physics::detail {

namespace {

using Exclusion = std::pair<int32_t, int32_t>;

// What the engine kept of a record is written as its bits exclusive-or the
// record's own fields: all 0 unless the application changed the record since
// the engine kept it, so the rows of a world left alone cost a byte or two.
// The words that are not kept fields are listed apart.
inline constexpr Layout<ParticleRest, 13> particlerestlayout{{
    real(&ParticleRest::X),
    real(&ParticleRest::Y),
    real(&ParticleRest::OX),
    real(&ParticleRest::OY),
    integer(&ParticleRest::stillsteps),
    integer(&ParticleRest::island),
    real(&ParticleRest::Siz),
    real(&ParticleRest::mass),
    real(&ParticleRest::friccr),
    integer(&ParticleRest::active),
    integer(&ParticleRest::ghost),
    integer(&ParticleRest::ID),
    integer(&ParticleRest::kept),
}};
// Indexes into the layout above, which must change with it: `kept` is the last of the 13 words, so
// 12.
inline constexpr size_t particlestill = 4;
inline constexpr size_t particleisland = 5;
inline constexpr size_t particlekept = 12;

inline constexpr Layout<SegmentRest, 5> segmentrestlayout{{
    real(&SegmentRest::X1),
    real(&SegmentRest::Y1),
    real(&SegmentRest::X2),
    real(&SegmentRest::Y2),
    integer(&SegmentRest::kept),
}};
inline constexpr size_t segmentkept = 4;

// The kept mark must stay first, since readsleep() checks it as row[0]. The world's exclusions
// vary in number and so follow as a table of their own.
inline constexpr Layout<WorldRest, 12> worldrestlayout{{
    integer(&WorldRest::kept),
    real(&WorldRest::gravityx),
    real(&WorldRest::gravityy),
    real(&WorldRest::damping),
    integer(&WorldRest::boundsleft),
    integer(&WorldRest::boundstop),
    integer(&WorldRest::boundsright),
    integer(&WorldRest::boundsbottom),
    integer(&WorldRest::activeleft),
    integer(&WorldRest::activetop),
    integer(&WorldRest::activeright),
    integer(&WorldRest::activebottom),
}};

inline constexpr Layout<Exclusion, 2> exclusionrestlayout{
    {integer(&Exclusion::first), integer(&Exclusion::second)}};

// Movers have no record to be compared with, so their words are written as they are.
inline constexpr Layout<Mover, 5> moverlayout{{
    real(&Mover::x1),
    real(&Mover::y1),
    real(&Mover::x2),
    real(&Mover::y2),
    real(&Mover::radius),
}};

// The still steps, the island and the mark belong to the sleep state alone. The particle has no
// counterpart to combine them with.
bool iskeptparticleword(size_t k) {
    return k != particlestill && k != particleisland && k != particlekept;
}

// The row's kept words exclusive-or `own`'s, those for which iskept(k).
template <class IsKept>
void againstown(Row& row, const Row& own, size_t words, IsKept iskept) {
    // The same call packs and unpacks, because a second exclusive-or with the same word restores
    // the first. With 1.0 in both, 3F800000 against itself gives 0; with 2.0 kept and 1.0 in the
    // record, 40000000 gives 7F800000, and again with 3F800000 gives 40000000. Working on bits
    // keeps every float exact.
    for (size_t k = 0; k < words; ++k) {
        if (iskept(k)) row[k] ^= own[k];
    }
}

// What the engine would keep if it took the particle as it is now. The words that are not kept
// fields are in the row too, but againstown() skips them.
Row ownrow(const Verlet& particle) {
    ParticleRest own;
    own.keep(particle);
    Row row{};
    particlerestlayout.get(own, row);
    return row;
}

Row ownrow(const Polyseg& segment) {
    SegmentRest own;
    own.keep(segment);
    Row row{};
    segmentrestlayout.get(own, row);
    return row;
}

bool notsegmentkept(size_t k) {
    return k != segmentkept;
}

// Stored as differences: 5, 7, 6 become 5, 2, -1. The subtraction is unsigned, so it wraps instead
// of overflowing, and the reader's sum wraps back.
void writenumbers(ByteWriter& out, const std::vector<int32_t>& numbers) {
    out.varint(static_cast<uint32_t>(numbers.size()));
    uint32_t previous = 0;
    for (const int32_t number : numbers) {
        out.varint(zigzag(static_cast<uint32_t>(number) - previous));
        previous = static_cast<uint32_t>(number);
    }
}

// A record's words once its kept words are its own again; `kept` is the
// record's kept word, which must be 0 or 1, and 0 keeps nothing.
template <class IsKept>
Row keptfields(ByteReader& in, const Row& read, const Row& own, size_t words, size_t keptword,
               IsKept iskept, const std::string& what) {
    Row row = read;
    if (row[keptword] > 1) in.fail(what + ": a kept mark of " + decimal(row[keptword]));
    if (row[keptword] == 1) {
        againstown(row, own, words, iskept);
        return row;
    }
    // With nothing kept, the writer leaves out the exclusive-or, so the words arrive as they were
    // and must all be 0. The still steps and the island are exempt and may hold values.
    for (size_t k = 0; k < words; ++k) {
        if (iskept(k) && row[k] != 0) in.fail(what + ": kept fields, but nothing kept");
    }
    return row;
}

}  // namespace

void writesleep(ByteWriter& out) {
    SleepState& state = sleepstate();
    // Has to come before anything is read from the state: the loops below index particles() and
    // segments() up to the live counts, so these must match the world by then.
    state.sync();
    out.varint(static_cast<uint32_t>(state.nextisland()));

    Row row{}, previous{};
    worldrestlayout.get(state.world(), row);
    writerow(out, worldrestlayout, row, previous);
    const std::vector<Exclusion>& exclusions = state.world().exclusions;
    out.varint(static_cast<uint32_t>(exclusions.size()));
    // Each table starts again from zeros, exactly where readsleep() clears its row. Without this
    // the first row would be a difference from another kind's words.
    previous = {};
    for (const Exclusion& exclusion : exclusions) {
        exclusionrestlayout.get(exclusion, row);
        writerow(out, exclusionrestlayout, row, previous);
    }

    out.varint(static_cast<uint32_t>(verletcount));
    previous = {};
    for (int32_t i = 0; i < verletcount; ++i) {
        const ParticleRest& rest = state.particles()[i];
        particlerestlayout.get(rest, row);
        // Must follow the same condition as keptfields(), which combines only when the mark is 1.
        if (rest.kept != 0) {
            againstown(row, ownrow(*verlets[i]), particlerestlayout.size(), iskeptparticleword);
        }
        writerow(out, particlerestlayout, row, previous);
    }

    out.varint(static_cast<uint32_t>(polysegcount));
    previous = {};
    for (int32_t j = 0; j < polysegcount; ++j) {
        const SegmentRest& rest = state.segments()[j];
        segmentrestlayout.get(rest, row);
        if (rest.kept != 0) {
            againstown(row, ownrow(*polysegs[j]), segmentrestlayout.size(), notsegmentkept);
        }
        writerow(out, segmentrestlayout, row, previous);
    }

    writenumbers(out, state.wakings());
    out.varint(static_cast<uint32_t>(state.movers().size()));
    previous = {};
    for (const Mover& mover : state.movers()) {
        moverlayout.get(mover, row);
        writerow(out, moverlayout, row, previous);
    }
}

void readsleep(ByteReader& in, const SnapshotHooks&, SnapshotReading& reading) {
    SleepReading sleep;
    const uint32_t next = in.varint();
    // Island 0 means awake, so numbering starts at 1. The upper bound keeps the cast below from
    // turning negative.
    if (next == 0 || next > INT32_MAX) in.fail("a next island of " + decimal(next));
    sleep.nextisland = static_cast<int32_t>(next);

    Row row{};
    readrow(in, worldrestlayout, row);
    if (row[0] > 1) in.fail("the world's kept mark is " + decimal(row[0]));
    worldrestlayout.set(sleep.world, row);
    const uint32_t exclusions = in.count("kept exclusions", mostrecords, 1);
    sleep.world.exclusions.resize(exclusions);
    row = {};
    for (Exclusion& exclusion : sleep.world.exclusions) {
        readrow(in, exclusionrestlayout, row);
        exclusionrestlayout.set(exclusion, row);
    }

    const uint32_t particles = in.count("resting particles", mostrecords, 1);
    // Only live records have a sleep entry, so the counts must be equal. This also makes the
    // registry lookup below sound: place() has filled every position under the live count.
    if (particles != static_cast<uint32_t>(reading.particles.count)) {
        in.fail(decimal(particles) + " resting particles for " + decimal(reading.particles.count) +
                " live ones");
    }
    sleep.particles.resize(particles);
    row = {};
    for (uint32_t i = 0; i < particles; ++i) {
        readrow(in, particlerestlayout, row);
        const Verlet& particle = *reading.particles.registry[i];
        const std::string what = "particle " + decimal(i);
        // Undone into a separate row, because `row` must keep the words as stored: the next
        // record's differences are taken from those.
        const Row fields = keptfields(in, row, ownrow(particle), particlerestlayout.size(),
                                      particlekept, iskeptparticleword, what);
        ParticleRest& rest = sleep.particles[i];
        particlerestlayout.set(rest, fields);
        // Checked after the conversion to signed, where a word of FFFFFFFF shows up as -1.
        if (rest.island < 0) in.fail(what + ": island " + decimal(rest.island));
        if (rest.stillsteps < 0) in.fail(what + ": " + decimal(rest.stillsteps) + " still steps");
        // Looks at the particle's own active, not the one kept in `rest`, which may differ if the
        // application changed it.
        if (rest.island != 0 && particle.active != 1) {
            in.fail(what + " sleeps, but its active is " + decimal(particle.active));
        }
    }

    const uint32_t segments = in.count("resting segments", mostrecords, 1);
    // The same rule as for particles: one entry per live segment, in registry order.
    if (segments != static_cast<uint32_t>(reading.segments.count)) {
        in.fail(decimal(segments) + " resting segments for " + decimal(reading.segments.count) +
                " live ones");
    }
    sleep.segments.resize(segments);
    row = {};
    for (uint32_t j = 0; j < segments; ++j) {
        readrow(in, segmentrestlayout, row);
        const Row fields =
            keptfields(in, row, ownrow(*reading.segments.registry[j]), segmentrestlayout.size(),
                       segmentkept, notsegmentkept, "segment " + decimal(j));
        segmentrestlayout.set(sleep.segments[j], fields);
    }

    const uint32_t wakings = in.count("islands to wake", mostrecords, 1);
    sleep.wakings.reserve(wakings);
    // The reverse of writenumbers(): 5, 2, -1 add up to 5, 7, 6.
    uint32_t island = 0;
    for (uint32_t k = 0; k < wakings; ++k) {
        island += unzigzag(in.varint());
        sleep.wakings.push_back(static_cast<int32_t>(island));
    }
    const uint32_t movers = in.count("movers", mostrecords, 1);
    sleep.movers.resize(movers);
    row = {};
    for (Mover& mover : sleep.movers) {
        readrow(in, moverlayout, row);
        moverlayout.set(mover, row);
    }
    // Stored only once the whole section has passed. Until then the reading has no sleep, the case
    // in which restore() calls sync() instead.
    reading.sleep = std::move(sleep);
}

}  // namespace physics::detail
