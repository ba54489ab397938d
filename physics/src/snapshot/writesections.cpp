// The snapshot's bytes, section by section (docs/snapshot-format.md).
#include "physics/snapshot.h"
#include "snapshot/checksum.h"
#include "snapshot/decimal.h"
#include "snapshot/format.h"
#include "snapshot/layouts.h"
#include "snapshot/sleepsection.h"
#include "snapshot/worldvalues.h"
#include "snapshot/writing.h"

namespace physics::detail {

namespace {

// Writes a section's tag and a length filled in by `close`.
class SectionFrame {
public:
    // Leaves a zero word where the length goes and remembers its offset; the destructor fills it
    // in once the content has been written.
    SectionFrame(ByteWriter& out, Section section) : out_(out) {
        for (char c : sections[static_cast<size_t>(section)].tag) out.byte(static_cast<uint8_t>(c));
        length_ = out.size();
        out.word(0);
    }
    // The length counts the content alone, without the tag or the 4-byte word itself: with the
    // word at offset 12 and the buffer 46 bytes long, 46 - 12 - 4 gives 30.
    ~SectionFrame() { out_.patchword(length_, static_cast<uint32_t>(out_.size() - length_ - 4)); }
    SectionFrame(const SectionFrame&) = delete;
    SectionFrame& operator=(const SectionFrame&) = delete;

private:
    ByteWriter& out_;
    size_t length_;
};

void writesettings(ByteWriter& out) {
    // The frame must live until the section's last write, so it is the function's first local and
    // closes at its end.
    SectionFrame frame(out, Section::settings);
    const auto values = worldvalues();
    out.varint(static_cast<uint32_t>(values.size()));
    for (const WorldValue& value : values) {
        const uint32_t bits = value.read();
        // A value is checked before it is written. A maxdiameter of -1 ends the save with a
        // SnapshotError that says `maxdiameter is negative`.
        if (const std::string why = refusal(value, bits); !why.empty()) {
            throw SnapshotError(sectionname(Section::settings),
                                std::string(value.name) + " " + why);
        }
        out.name(value.name);
        out.word(bits);
    }
}

// Written in number order: the first name is type 1. Type 0, the plain Verlet, is not listed.
void writetypes(ByteWriter& out, const SnapshotNames& names) {
    SectionFrame frame(out, Section::types);
    out.varint(static_cast<uint32_t>(names.types.size()));
    for (const ParticleType* type : names.types) out.name(type->name);
}

void writekeys(ByteWriter& out, const SnapshotNames& names) {
    SectionFrame frame(out, Section::images);
    out.varint(static_cast<uint32_t>(names.keys.size()));
    for (const std::string& key : names.keys) out.name(key);
}

// A registry: its capacity and live count, then the number of records,
// whose first `count` are the live entries.
template <class T>
void writeshape(ByteWriter& out, size_t capacity, const Pool<T>& pool) {
    // With 3 live entries and 2 more records held through links or reference(), the last two
    // numbers are 3 and 5.
    out.varint(static_cast<uint32_t>(capacity));
    out.varint(static_cast<uint32_t>(pool.registered()));
    out.varint(static_cast<uint32_t>(pool.records().size()));
}

// Record numbers, each as its difference from the one before.
void writenumbers(ByteWriter& out, const std::vector<uint32_t>& numbers) {
    out.varint(static_cast<uint32_t>(numbers.size()));
    uint32_t previous = 0;
    for (uint32_t number : numbers) {
        // The subtraction wraps in 32 bits, and zigzag keeps small steps small in both directions:
        // 5, 6, 4 gives the differences 5, 1, -1, written as 10, 2, 1.
        out.varint(zigzag(number - previous));
        previous = number;
    }
}

void writeparticles(ByteWriter& out, const SnapshotWriting& writing, const SnapshotNames& names) {
    SectionFrame frame(out, Section::particles);
    writeshape(out, writing.particlecapacity, writing.particles);
    // Both rows start zeroed in each section and `previous` is kept across its records, so no
    // section's rows depend on another's.
    Row row{}, previous{};
    std::vector<uint8_t> ownstate;
    const auto& particles = writing.particles.records();
    for (size_t i = 0; i < particles.size(); ++i) {
        const Verlet& particle = *particles[i];
        particlelayout.get(particle, row);
        // Set after `get`, because these numbers come from namerecords and not from the particle.
        row[particleimage] = names.particleimages[i];
        row[particletype] = names.particletypes[i];
        writerow(out, particlelayout, row, previous);
        // The type number in the row tells whether own state follows; a plain Verlet ends here.
        if (names.particletypes[i] == 0) continue;
        // A derived type's own state follows its row, with its length.
        ownstate.clear();
        const ParticleType& type = *names.types[names.particletypes[i] - 1];
        // A type without a `save` hook still gets its length, which is then 0.
        if (type.save) type.save(particle, ownstate);
        out.varint(static_cast<uint32_t>(ownstate.size()));
        out.bytes(ownstate);
    }
}

void writeconstraints(ByteWriter& out, const SnapshotWriting& writing) {
    SectionFrame frame(out, Section::constraints);
    writeshape(out, writing.constraintcapacity, writing.constraints);
    Row row{}, previous{};
    for (const auto& constraint : writing.constraints.records()) {
        constraintlayout.get(*constraint, row);
        // Links are saved as record numbers. holdnamedrecords has put both ends in the pool by
        // now, even those outside the registry.
        row[constraintfirst] = writing.particles.find(constraint->v1.get());
        row[constraintsecond] = writing.particles.find(constraint->v2.get());
        writerow(out, constraintlayout, row, previous);
    }
    // The solids come after the constraint rows, as numbers that refer to them.
    out.varint(static_cast<uint32_t>(writing.solidcapacity));
    writenumbers(out, writing.solids);
}

void writesegments(ByteWriter& out, const SnapshotWriting& writing) {
    SectionFrame frame(out, Section::segments);
    writeshape(out, writing.segmentcapacity, writing.segments);
    Row row{}, previous{};
    for (const auto& segment : writing.segments.records()) {
        segmentlayout.get(*segment, row);
        row[segmentfirst] = writing.particles.find(segment->v1.get());
        row[segmentsecond] = writing.particles.find(segment->v2.get());
        writerow(out, segmentlayout, row, previous);
    }
}

void writeareas(ByteWriter& out, const SnapshotWriting& writing) {
    SectionFrame frame(out, Section::areas);
    writeshape(out, writing.areacapacity, writing.areas);
    Row row{}, previous{};
    for (const auto& area : writing.areas.records()) {
        // Areas name no other record here, so no column has to be filled in after `get`.
        arealayout.get(*area, row);
        writerow(out, arealayout, row, previous);
    }
}

void writecontacts(ByteWriter& out, const SnapshotWriting& writing) {
    SectionFrame frame(out, Section::contacts);
    writeshape(out, writing.contactcapacity, writing.contacts);
    Row row{}, previous{};
    for (const auto& contact : writing.contacts.records()) {
        contactlayout.get(*contact, row);
        row[contactconstraint] = writing.constraints.find(contact->c.get());
        row[contactparticle] = writing.particles.find(contact->v.get());
        writerow(out, contactlayout, row, previous);
    }
}

void writepictures(ByteWriter& out, const SnapshotWriting& writing, const SnapshotNames& names) {
    SectionFrame frame(out, Section::pictures);
    const auto& pictures = writing.pictures.records();
    // Pictures live in a list, not a registry, so there is no capacity or live count to write.
    out.varint(static_cast<uint32_t>(pictures.size()));
    Row row{}, previous{};
    for (size_t i = 0; i < pictures.size(); ++i) {
        picturelayout.get(*pictures[i], row);
        row[pictureconstraint] = writing.constraints.find(pictures[i]->c.get());
        row[pictureimage] = names.pictureimages[i];
        writerow(out, picturelayout, row, previous);
    }
    // The rows hold every picture in the pool, including one known through reference() alone; this
    // list says which are in imagelist and in what order.
    writenumbers(out, writing.listedpictures);
}

void writeexclusions(ByteWriter& out, const SnapshotWriting& writing) {
    SectionFrame frame(out, Section::exclusions);
    out.varint(static_cast<uint32_t>(writing.exclusions.records().size()));
    Row row{}, previous{};
    for (const auto& exclusion : writing.exclusions.records()) {
        exclusionlayout.get(*exclusion, row);
        writerow(out, exclusionlayout, row, previous);
    }
    // As with pictures, an exclusion known through reference() alone has a row above but no number
    // here.
    writenumbers(out, writing.listedexclusions);
}

}  // namespace

void writesnapshot(const SnapshotWriting& writing, const SnapshotNames& names,
                   std::span<const uint8_t> applicationdata, std::vector<uint8_t>& bytes) {
    // The section's length is a 32-bit word, which a larger size could overflow.
    if (applicationdata.size() > UINT32_MAX - 8) {
        throw SnapshotError(
            sectionname(Section::application),
            decimal(applicationdata.size()) + " bytes, more than a section can hold (4 GiB)");
    }
    // About what a moving particle takes, so that the buffer seldom grows.
    bytes.reserve(64 * writing.particles.records().size() + applicationdata.size() + 4096);
    ByteWriter out(bytes);
    out.bytes(snapshotmagic);
    out.word(snapshotversion);
    writesettings(out);
    writetypes(out, names);
    writekeys(out, names);
    writeparticles(out, writing, names);
    writeconstraints(out, writing);
    writesegments(out, writing);
    writeareas(out, writing);
    writecontacts(out, writing);
    writepictures(out, writing, names);
    writeexclusions(out, writing);
    {
        // The block closes the frame before the next section starts; otherwise the length would
        // take in the application's section too.
        SectionFrame frame(out, Section::sleep);
        writesleep(out);
    }
    {
        SectionFrame frame(out, Section::application);
        out.bytes(applicationdata);
    }
    // The frames must be closed first, since filling in a length changes bytes that the checksum
    // covers. finish passes an empty vector, so the sum runs from the first magic byte to the end
    // of the application section, and the checksum word itself is left out.
    out.word(crc32(bytes));
}

}  // namespace physics::detail
