// The record sections: every record built aside and checked, its links
// resolved to records read before it, the registries and lists made of
// them. A link only names a kind read earlier (images and contacts name
// constraints, everything names particles, particles name nothing), so the
// records cannot form a cycle.
#include <exception>
#include <typeinfo>

#include "snapshot/decimal.h"
#include "snapshot/format.h"
#include "snapshot/layouts.h"
#include "snapshot/reading.h"

namespace physics::detail {

namespace {

// Counts from 0 in file order, while a link in the file counts from 1: link number 5 leads to the
// record that messages call "record 4".
std::string recordat(size_t record) {
    return "record " + decimal(record);
}

// A registry's capacity and live count, then its number of records (at
// least the live count), each checked before anything is allocated.
template <class T>
uint32_t readshape(ByteReader& in, ReadTable<T>& table, const char* noun) {
    const uint32_t capacity = in.varint();
    if (capacity > mostpositions) {
        in.fail("a capacity of " + decimal(capacity) + " positions, more than the " +
                decimal(mostpositions) + " a snapshot may hold");
    }
    const uint32_t count = in.varint();
    // Strictly fewer, so that position `count` exists and is free: with a capacity of 8, 7 live
    // records pass and 8 are refused. A capacity of 0 is refused even when nothing is live.
    if (count >= capacity) {
        in.fail(decimal(count) + " live " + noun + " in a capacity of " + decimal(capacity) +
                ", which leaves no position for the next");
    }
    // The 1 is the fewest bytes a record can take: a row equal to the one before it is only its
    // mask.
    const uint32_t records = in.count(noun, mostrecords, 1);
    // There may be more records than live ones. With 5 records and a count of 3, records 3 and 4
    // can still be named by links, but place() gives them no registry position.
    if (records < count) {
        in.fail(decimal(records) + " " + noun + " for " + decimal(count) + " live ones");
    }
    table.records.reserve(records);
    // The registry gets its full capacity at once, and place() fills the first `count` positions.
    // The rest stay null.
    table.registry.assign(capacity, nullptr);
    table.count = static_cast<int32_t>(count);
    return records;
}

// The entry a link names: none for 0, else one of `targets`.
template <class Entry>
Entry linked(ByteReader& in, const std::vector<Entry>& targets, uint32_t number, size_t record,
             const char* link, const char* noun) {
    // Entry is a raw or a shared pointer here, so Entry{} is null. The link words therefore need
    // no separate flag for "none".
    if (number == nullreference) return Entry{};
    // Numbers run from 1 to targets.size(): with 3 targets, 3 gives targets[2] and 4 is refused.
    // The index below counts on fail() not returning. The table of targets must have been read by
    // now, or every link but 0 is refused.
    if (number > targets.size()) {
        in.fail(recordat(record) + ": " + link + " refers to " + noun + " " + decimal(number) +
                " of " + decimal(targets.size()));
    }
    return targets[number - 1];
}

// Appends the record; a live one takes its registry position, which its
// index must name.
template <class T>
void place(ByteReader& in, ReadTable<T>& table, std::shared_ptr<T> record) {
    // The position is the number of records placed so far, so file order alone decides which are
    // live: the first `count` of them.
    const size_t position = table.records.size();
    if (position < static_cast<size_t>(table.count)) {
        // Kinds that have an `index` member must agree with their position: the fourth live record
        // must say 3. For kinds without one the check is not compiled. Records past the live count
        // keep the index they were read with.
        if constexpr (requires { record->index; }) {
            if (record->index != static_cast<int32_t>(position)) {
                in.fail(recordat(position) + " is live at that position, but its index is " +
                        decimal(record->index));
            }
        }
        // The registry takes a copy of the pointer, so registry and records share one object. This
        // has to come before the move below, which empties `record`.
        table.registry[position] = record;
    }
    table.records.push_back(std::move(record));
}

// A list of record numbers, each the difference from the one before; every
// entry names a record.
template <class T>
std::vector<std::shared_ptr<T>> readlisted(ByteReader& in,
                                           const std::vector<std::shared_ptr<T>>& records,
                                           const char* what) {
    const uint32_t count = in.count(what, mostrecords, 1);
    std::vector<std::shared_ptr<T>> listed;
    listed.reserve(count);
    // Starts at 0, so the first entry is stored as its own number: records 2, 3, 1 are stored as
    // 2, 1, -2. The sum is unsigned, so a negative difference wraps back to the smaller number,
    // and one that leads below 0 gives a huge number, which the check refuses.
    uint32_t number = 0;
    for (uint32_t entry = 0; entry < count; ++entry) {
        number += unzigzag(in.varint());
        if (number == nullreference || number > records.size()) {
            in.fail("entry " + decimal(entry) + " of the " + what + " refers to record " +
                    decimal(number) + " of " + decimal(records.size()));
        }
        listed.push_back(records[number - 1]);
    }
    return listed;
}

// Keeps the order and moves each pointer into its list node, so no reference count changes. The
// vector is taken by value to allow this, and callers pass a temporary.
template <class T>
std::list<std::shared_ptr<T>> aslist(std::vector<std::shared_ptr<T>> entries) {
    return {std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end())};
}

// Calls the application's own code, so what it throws is turned into a failure that names the
// record and the type. What it returns is checked before readparticles() writes any field to it.
std::shared_ptr<Verlet> makeparticle(ByteReader& in, const ParticleType& type, size_t record) {
    std::shared_ptr<Verlet> made;
    std::string failure;
    try {
        made = type.make();
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "an exception";
    }
    // An exception with an empty text gets past this line, but `made` was never assigned then, so
    // the next check refuses it.
    if (!failure.empty()) in.fail(recordat(record) + ": making a '" + type.name + "': " + failure);
    if (!made) in.fail(recordat(record) + ": the type '" + type.name + "' made no particle");
    const Verlet& particle = *made;
    // The types must match exactly: a maker that returns a class derived from the one registered
    // is refused too. typeid is given a reference to the object, so that it looks at the object's
    // own class and not at the pointer.
    if (typeid(particle) != type.type) {
        in.fail(recordat(record) + ": the type '" + type.name + "' made a particle of type " +
                typeid(particle).name());
    }
    return made;
}

// A derived type's own state: its length, then its bytes for its load.
void readownstate(ByteReader& in, const ParticleType& type, Verlet& particle, size_t record) {
    const uint32_t length = in.varint();
    // The bytes are taken before the load is looked up, so the reader already stands at the next
    // record, and load gets exactly its own bytes. A type without a load passes only with a length
    // of 0.
    const std::span<const uint8_t> state = in.bytes(length);
    if (!type.load) {
        if (length > 0) {
            in.fail(recordat(record) + ": " + decimal(length) + " bytes of state for '" +
                    type.name + "', which the hooks give no load");
        }
        return;
    }
    std::string failure;
    try {
        type.load(particle, state);
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "an exception";
    }
    if (!failure.empty()) {
        in.fail(recordat(record) + ": '" + type.name + "' refused its state: " + failure);
    }
}

}  // namespace

// The types and images must have been read already, as each particle names its own by number.
// Constraints, segments and contacts then link to the records built here.
void readparticles(ByteReader& in, const SnapshotHooks&, SnapshotReading& reading) {
    const uint32_t records = readshape(in, reading.particles, "particles");
    Row row{};
    for (uint32_t i = 0; i < records; ++i) {
        // The row lives across the loop because each record is stored as changes to the one
        // before. A word missing from the mask keeps its last value, links included: ten particles
        // of one type in sequence name the type once.
        readrow(in, particlelayout, row);
        const ParticleType* type =
            linked(in, reading.types, row[particletype], i, "its type", "particle type");
        // A type link of 0 means a plain Verlet. Such a record also has no state length in the
        // file, so readownstate() must not be called for it.
        std::shared_ptr<Verlet> particle =
            type ? makeparticle(in, *type, i) : std::make_shared<Verlet>();
        // Set after make(), so the file's values replace what the maker put in these fields. The
        // derived state comes last, so that load sees a particle whose fields and image are in
        // place.
        particlelayout.set(*particle, row);
        particle->image = linked(in, reading.images, row[particleimage], i, "its image", "image");
        if (type) readownstate(in, *type, *particle, i);
        place(in, reading.particles, std::move(particle));
    }
}

void readconstraints(ByteReader& in, const SnapshotHooks&, SnapshotReading& reading) {
    const uint32_t records = readshape(in, reading.constraints, "constraints");
    const auto& particles = reading.particles.records;
    Row row{};
    for (uint32_t i = 0; i < records; ++i) {
        readrow(in, constraintlayout, row);
        auto constraint = std::make_shared<Constraint>();
        constraintlayout.set(*constraint, row);
        // A link of 0 is accepted and leaves that end null.
        constraint->v1 =
            linked(in, particles, row[constraintfirst], i, "its first end", "particle");
        constraint->v2 =
            linked(in, particles, row[constraintsecond], i, "its second end", "particle");
        place(in, reading.constraints, std::move(constraint));
    }

    const uint32_t capacity = in.varint();
    if (capacity > mostpositions) {
        in.fail("a solid capacity of " + decimal(capacity) + " positions, more than the " +
                decimal(mostpositions) + " a snapshot may hold");
    }
    // The list may name any constraint record, not only the live ones, since it is resolved
    // against all of them.
    std::vector<std::shared_ptr<Constraint>> solids =
        readlisted(in, reading.constraints.records, "solid constraints");
    if (solids.size() >= capacity) {
        in.fail(decimal(solids.size()) + " solid constraints in a capacity of " +
                decimal(capacity) + ", which leaves no position for the next");
    }
    // Each solid constraint must know its own place: if the list names records 3 and 7, record 3
    // needs caindex 0 and record 7 caindex 1. This also refuses a constraint listed twice, because
    // its one caindex cannot match two positions.
    for (size_t position = 0; position < solids.size(); ++position) {
        if (solids[position]->caindex != static_cast<int32_t>(position)) {
            in.fail("solid position " + decimal(position) +
                    " holds a constraint whose caindex is " + decimal(solids[position]->caindex));
        }
    }
    // Taken before the resize, after which size() is the capacity and the added positions are
    // null.
    reading.solidcount = static_cast<int32_t>(solids.size());
    solids.resize(capacity);
    reading.solids = std::move(solids);
}

void readsegments(ByteReader& in, const SnapshotHooks&, SnapshotReading& reading) {
    const uint32_t records = readshape(in, reading.segments, "segments");
    const auto& particles = reading.particles.records;
    Row row{};
    for (uint32_t i = 0; i < records; ++i) {
        readrow(in, segmentlayout, row);
        auto segment = std::make_shared<Polyseg>();
        segmentlayout.set(*segment, row);
        // Resolved in the same table as the ends of constraints, so a segment and a constraint
        // that name the same number share one Verlet.
        segment->v1 = linked(in, particles, row[segmentfirst], i, "its first end", "particle");
        segment->v2 = linked(in, particles, row[segmentsecond], i, "its second end", "particle");
        place(in, reading.segments, std::move(segment));
    }
}

// Areas hold no links, so this section depends on no other table.
void readareas(ByteReader& in, const SnapshotHooks&, SnapshotReading& reading) {
    const uint32_t records = readshape(in, reading.areas, "collision areas");
    Row row{};
    for (uint32_t i = 0; i < records; ++i) {
        readrow(in, arealayout, row);
        auto area = std::make_shared<CollisionArea>();
        arealayout.set(*area, row);
        place(in, reading.areas, std::move(area));
    }
}

void readcontacts(ByteReader& in, const SnapshotHooks&, SnapshotReading& reading) {
    const uint32_t records = readshape(in, reading.contacts, "contact records");
    Row row{};
    for (uint32_t i = 0; i < records; ++i) {
        readrow(in, contactlayout, row);
        auto contact = std::make_shared<ccollide>();
        contactlayout.set(*contact, row);
        // Both tables must be complete before this section. Each may be linked from here beyond
        // its live count, and a link of 0 leaves the pointer null.
        contact->c = linked(in, reading.constraints.records, row[contactconstraint], i,
                            "its constraint", "constraint");
        contact->v = linked(in, reading.particles.records, row[contactparticle], i, "its particle",
                            "particle");
        place(in, reading.contacts, std::move(contact));
    }
}

// These live in a list and not in a registry, so there is no capacity or live count to read, and
// the table's registry and count stay as they were. The list that follows the records gives the
// order.
void readpictures(ByteReader& in, const SnapshotHooks&, SnapshotReading& reading) {
    const uint32_t records = in.count("constraint images", mostrecords, 1);
    reading.pictures.records.reserve(records);
    Row row{};
    for (uint32_t i = 0; i < records; ++i) {
        readrow(in, picturelayout, row);
        auto picture = std::make_shared<PhysicsImage>();
        picturelayout.set(*picture, row);
        picture->c = linked(in, reading.constraints.records, row[pictureconstraint], i,
                            "its constraint", "constraint");
        picture->image = linked(in, reading.images, row[pictureimage], i, "its image", "image");
        reading.pictures.records.push_back(std::move(picture));
    }
    reading.imagelist = aslist(readlisted(in, reading.pictures.records, "image list"));
}

// Built like the constraint images: the records first, then a list of their numbers that sets the
// order. An exclusion has no links to resolve.
void readexclusions(ByteReader& in, const SnapshotHooks&, SnapshotReading& reading) {
    const uint32_t records = in.count("exclusions", mostrecords, 1);
    reading.exclusions.records.reserve(records);
    Row row{};
    for (uint32_t i = 0; i < records; ++i) {
        readrow(in, exclusionlayout, row);
        auto exclusion = std::make_shared<IDexc>();
        exclusionlayout.set(*exclusion, row);
        reading.exclusions.records.push_back(std::move(exclusion));
    }
    reading.exclusionlist = aslist(readlisted(in, reading.exclusions.records, "exclusion list"));
}

}  // namespace physics::detail
