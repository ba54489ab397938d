// SnapshotWriter: takes the world's registries and lists in, numbers every
// record the application names, then every record those records name, and
// writes them all.
#include <span>
#include <stdexcept>

#include "physics/world.h"
#include "snapshot/decimal.h"
#include "snapshot/format.h"
#include "snapshot/writing.h"

namespace physics {

namespace {

using detail::decimal;

using detail::Section;
using detail::sectionname;

// Checks a registry before its entries are walked and returns its size as the capacity. Later
// loops index positions 0 to count - 1 without a range check of their own.
template <class T>
size_t capacityof(const Registry<T>& registry, int32_t count, Section section) {
    if (registry.size() > detail::mostpositions) {
        throw SnapshotError(sectionname(section), "a capacity of " + decimal(registry.size()) +
                                                      " positions, more than the " +
                                                      decimal(detail::mostpositions) +
                                                      " a snapshot may hold");
    }
    // The live entries must leave at least one position over: with 100 positions, 99 entries pass
    // and 100 are refused, and a registry of size 0 is refused even with a count of 0.
    if (count < 0 || static_cast<size_t>(count) >= registry.size()) {
        throw SnapshotError(
            sectionname(section),
            decimal(count) + " live entries in a capacity of " + decimal(registry.size()));
    }
    return registry.size();
}

template <class T>
std::vector<uint32_t> takelist(const std::list<std::shared_ptr<T>>& list, detail::Pool<T>& pool,
                               Section section) {
    std::vector<uint32_t> numbers;
    for (const std::shared_ptr<T>& entry : list) {
        if (!entry) throw SnapshotError(sectionname(section), "the list holds a null entry");
        numbers.push_back(pool.add(entry));
    }
    return numbers;
}

void takesolids(detail::SnapshotWriting& writing) {
    const char* section = sectionname(Section::constraints);
    writing.solidcapacity = capacityof(solidconstraints, solidcount, Section::constraints);
    for (int32_t position = 0; position < solidcount; ++position) {
        const std::shared_ptr<Constraint>& solid = solidconstraints[static_cast<size_t>(position)];
        const std::string at = "solid position " + decimal(position);
        if (!solid) throw SnapshotError(section, at + " holds no constraint");
        // A solid constraint stores its own position, and the two must agree: a caindex of 5 at
        // position 3 is refused.
        if (solid->caindex != position) {
            throw SnapshotError(
                section, at + " holds a constraint whose caindex is " + decimal(solid->caindex));
        }
        writing.solids.push_back(writing.constraints.add(solid));
    }
}

// Each capacityof call comes before its takeregistry, so a count out of range is refused before
// entries are taken. A registry's entries must enter their pool before takesolids or reference()
// can add others, because sameregistry expects position i of the registry at index i of the pool.
void takeworld(detail::SnapshotWriting& writing) {
    writing.particlecapacity = capacityof(verlets, verletcount, Section::particles);
    writing.particles.takeregistry(verlets, verletcount, sectionname(Section::particles));
    writing.constraintcapacity = capacityof(constraints, constraintcount, Section::constraints);
    writing.constraints.takeregistry(constraints, constraintcount,
                                     sectionname(Section::constraints));
    takesolids(writing);
    writing.segmentcapacity = capacityof(polysegs, polysegcount, Section::segments);
    writing.segments.takeregistry(polysegs, polysegcount, sectionname(Section::segments));
    writing.areacapacity = capacityof(collisionareas, collisionareacount, Section::areas);
    writing.areas.takeregistry(collisionareas, collisionareacount, sectionname(Section::areas));
    writing.contactcapacity = capacityof(ccollides, ccollidecount, Section::contacts);
    writing.contacts.takeregistry(ccollides, ccollidecount, sectionname(Section::contacts));
    writing.listedpictures = takelist(imagelist, writing.pictures, Section::pictures);
    writing.listedexclusions = takelist(exclusionlist, writing.exclusions, Section::exclusions);
}

// Compares which records are held, not what is in them: a particle may move between construction
// and finish, and writeparticles then saves its values as they are at finish. Equal counts are
// checked first, which keeps the indexing within the pool.
template <class T>
bool sameregistry(const Registry<T>& registry, int32_t count, size_t capacity,
                  const detail::Pool<T>& pool) {
    if (registry.size() != capacity || count != pool.registered()) return false;
    for (int32_t position = 0; position < count; ++position) {
        const auto at = static_cast<size_t>(position);
        if (registry[at] != pool.records()[at]) return false;
    }
    return true;
}

// Equal lengths are checked first so that `number` cannot run past the end. Order counts: for the
// numbers 4, 7, a list whose two entries were swapped gives 7 first and fails.
template <class List, class T>
bool samelist(const List& list, const std::vector<uint32_t>& numbers, const detail::Pool<T>& pool) {
    if (list.size() != numbers.size()) return false;
    auto number = numbers.begin();
    for (const std::shared_ptr<T>& entry : list) {
        if (pool.find(entry.get()) != *number++) return false;
    }
    return true;
}

bool unchanged(const detail::SnapshotWriting& writing) {
    // Just the live positions are compared, through a span. If solidcount has grown, samelist sees
    // the different length and reads no entry.
    const bool samesolids =
        solidconstraints.size() == writing.solidcapacity &&
        samelist(std::span(solidconstraints.data(), static_cast<size_t>(solidcount)),
                 writing.solids, writing.constraints);
    return sameregistry(verlets, verletcount, writing.particlecapacity, writing.particles) &&
           sameregistry(constraints, constraintcount, writing.constraintcapacity,
                        writing.constraints) &&
           samesolids &&
           sameregistry(polysegs, polysegcount, writing.segmentcapacity, writing.segments) &&
           sameregistry(collisionareas, collisionareacount, writing.areacapacity, writing.areas) &&
           sameregistry(ccollides, ccollidecount, writing.contactcapacity, writing.contacts) &&
           samelist(imagelist, writing.listedpictures, writing.pictures) &&
           samelist(exclusionlist, writing.listedexclusions, writing.exclusions);
}

// Every record a held record names, held too. Links only point from a kind
// to kinds after it (image and contact to constraint, everything to
// particle), so one walk in this order reaches them all.
void holdnamedrecords(detail::SnapshotWriting& writing) {
    // A picture may name a constraint that no registry holds: it joins the pool here, and the last
    // loop then adds its two particles.
    for (size_t i = 0; i < writing.pictures.records().size(); ++i) {
        writing.constraints.add(writing.pictures.records()[i]->c);
    }
    for (size_t i = 0; i < writing.contacts.records().size(); ++i) {
        const ccollide& contact = *writing.contacts.records()[i];
        writing.constraints.add(contact.c);
        writing.particles.add(contact.v);
    }
    for (size_t i = 0; i < writing.segments.records().size(); ++i) {
        const Polyseg& segment = *writing.segments.records()[i];
        writing.particles.add(segment.v1);
        writing.particles.add(segment.v2);
    }
    // Comes last because the loops over pictures and contacts can add constraints. This one adds
    // particles alone, so the list it walks does not grow under it.
    for (size_t i = 0; i < writing.constraints.records().size(); ++i) {
        const Constraint& constraint = *writing.constraints.records()[i];
        writing.particles.add(constraint.v1);
        writing.particles.add(constraint.v2);
    }
}

}  // namespace

// The world is taken at once, so its records have their numbers before the application can ask for
// one with reference(). The hooks are held as a copy until finish.
SnapshotWriter::SnapshotWriter(const SnapshotHooks& hooks)
    : state_(std::make_unique<detail::SnapshotWriting>()) {
    state_->hooks = hooks;
    takeworld(*state_);
}

SnapshotWriter::~SnapshotWriter() = default;

// Gives the number by which the application can name the particle in its own data. A particle
// outside the registry joins the pool too and is saved with the rest, provided this is called
// before finish.
uint32_t SnapshotWriter::reference(const std::shared_ptr<Verlet>& particle) {
    return state_->particles.add(particle);
}
uint32_t SnapshotWriter::reference(const std::shared_ptr<Constraint>& constraint) {
    return state_->constraints.add(constraint);
}
uint32_t SnapshotWriter::reference(const std::shared_ptr<Polyseg>& segment) {
    return state_->segments.add(segment);
}
uint32_t SnapshotWriter::reference(const std::shared_ptr<CollisionArea>& area) {
    return state_->areas.add(area);
}
uint32_t SnapshotWriter::reference(const std::shared_ptr<ccollide>& contact) {
    return state_->contacts.add(contact);
}
uint32_t SnapshotWriter::reference(const std::shared_ptr<PhysicsImage>& picture) {
    return state_->pictures.add(picture);
}
uint32_t SnapshotWriter::reference(const std::shared_ptr<IDexc>& exclusion) {
    return state_->exclusions.add(exclusion);
}

std::vector<uint8_t> SnapshotWriter::finish(std::span<const uint8_t> applicationdata) {
    detail::SnapshotWriting& writing = *state_;
    if (writing.finished) throw std::logic_error("physics::SnapshotWriter::finish: called twice");
    // Set before the checks, so a finish that threw cannot be tried again on the same writer.
    writing.finished = true;
    // Numbers already handed out stand for the world as it was taken, so a later change to the
    // registries or lists ends the save instead of mixing two states.
    if (!unchanged(writing)) {
        throw SnapshotError("world", "the registries or lists changed after the writer took them");
    }
    // Must come before namerecords, which sizes its lists by the pools, and before writesnapshot,
    // which looks up linked records with `find`.
    holdnamedrecords(writing);
    const detail::SnapshotNames names = detail::namerecords(writing);
    std::vector<uint8_t> bytes;
    detail::writesnapshot(writing, names, applicationdata, bytes);
    return bytes;
}

}  // namespace physics
