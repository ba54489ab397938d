// SnapshotReader: the frame (magic, version, checksum, sections in order,
// each exactly as long as it says), each section handed to its reader, and
// the references the application resolves.
#include <algorithm>
#include <array>

#include "snapshot/checksum.h"
#include "snapshot/decimal.h"
#include "snapshot/format.h"
#include "snapshot/reading.h"

namespace physics {

namespace {

using detail::decimal;

using detail::ByteReader;
using detail::Section;
using detail::SnapshotReading;
using SectionReader = void (*)(ByteReader&, const SnapshotHooks&, SnapshotReading&);

// Takes the whole section without interpreting it, so nothing can be left over. The bytes are
// copied because the span only views the caller's input.
void readapplication(ByteReader& in, const SnapshotHooks&, SnapshotReading& reading) {
    const std::span<const uint8_t> data = in.bytes(in.remaining());
    reading.applicationdata.assign(data.begin(), data.end());
}

// In file order, as detail::sections.
constexpr std::array<SectionReader, detail::sections.size()> sectionreaders{
    detail::readsettings,    detail::readtypes,      detail::readimages, detail::readparticles,
    detail::readconstraints, detail::readsegments,   detail::readareas,  detail::readcontacts,
    detail::readpictures,    detail::readexclusions, detail::readsleep,  readapplication,
};

// The caller makes sure that p holds at least four bytes; any beyond them are ignored.
uint32_t littleendian(std::span<const uint8_t> p) {
    return p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

// A tag from a damaged file may hold control bytes, which would garble the message: 'S', 'E', 0,
// 'S' comes out as SE?S.
std::string printable(std::span<const uint8_t> tag) {
    std::string text;
    for (uint8_t c : tag) text += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
    return text;
}

// Returns the file's version.
uint32_t readheader(std::span<const uint8_t> bytes) {
    constexpr size_t frame = detail::snapshotheadersize + detail::snapshotchecksumsize;
    // The frame is 8 bytes of magic, 4 of version and 4 of checksum, 16 in all. This test must
    // come first: the later subspans and the subtractions of these sizes rely on it.
    if (bytes.size() < frame) {
        throw SnapshotError("header", decimal(bytes.size()) + " bytes, fewer than the " +
                                          decimal(frame) + " of a snapshot's frame alone");
    }
    if (!std::equal(detail::snapshotmagic.begin(), detail::snapshotmagic.end(), bytes.begin())) {
        throw SnapshotError("header", "not a world snapshot: the magic number is wrong");
    }
    const uint32_t version = littleendian(bytes.subspan(detail::snapshotmagic.size()));
    // Judged before the checksum, so that a file from a newer engine is refused for its version,
    // whatever its later bytes hold.
    if (version > detail::snapshotversion) {
        throw SnapshotError("header", "version " + decimal(version) + ", newer than the version " +
                                          decimal(detail::snapshotversion) + " this engine reads");
    }
    if (version == 0) throw SnapshotError("header", "version 0, which no engine writes");
    return version;
}

void readchecksum(std::span<const uint8_t> bytes) {
    // Everything but the stored checksum itself is covered, magic and version included.
    const size_t covered = bytes.size() - detail::snapshotchecksumsize;
    const uint32_t stored = littleendian(bytes.subspan(covered));
    const uint32_t computed = detail::crc32(bytes.first(covered));
    if (stored != computed) {
        throw SnapshotError("checksum", "the file says " + decimal(stored) + ", its bytes give " +
                                            decimal(computed) +
                                            ": the file is damaged or cut short");
    }
}

// The sections of the file's version, each in its place.
void readsections(std::span<const uint8_t> body, uint32_t version, const SnapshotHooks& hooks,
                  SnapshotReading& reading) {
    // Always the start of the next expected section, at most body.size(), so the subspan below is
    // valid even when nothing is left; the tag read then fails and names the missing section.
    size_t position = 0;
    for (size_t s = 0; s < detail::sections.size(); ++s) {
        const detail::SectionName& expected = detail::sections[s];
        // An older file has no such section. Position stays put, and the section's reader is not
        // run, so its part of the state keeps its initial value.
        if (expected.since > version) continue;
        ByteReader frame(body.subspan(position), expected.name);
        const std::span<const uint8_t> tag = frame.bytes(expected.tag.size());
        if (!std::equal(tag.begin(), tag.end(), expected.tag.begin())) {
            frame.fail("found the tag '" + printable(tag) + "' where '" +
                       std::string(expected.tag.begin(), expected.tag.end()) + "' belongs");
        }
        const uint32_t length = frame.word();
        // Tested here rather than left to bytes(), so that the message names the length as the
        // fault.
        if (length > frame.remaining()) {
            frame.fail("a length of " + decimal(length) + " bytes, but only " +
                       decimal(frame.remaining()) + " remain before the checksum");
        }
        // The section's reader gets its own bytes and no more, so a wrong count inside cannot run
        // on into the next section.
        ByteReader content(frame.bytes(length), expected.name);
        // The readers share an index with detail::sections, so the two arrays must change
        // together. Earlier sections are already in reading when a later one is read.
        sectionreaders[s](content, hooks, reading);
        if (!content.atend()) {
            content.fail(decimal(content.remaining()) +
                         " bytes left over after its content: its length is wrong");
        }
        // Tag, length word and content: a section with 10 bytes of content moves position on by
        // 18.
        position += expected.tag.size() + 4 + length;
    }
    if (position != body.size()) {
        throw SnapshotError("file",
                            decimal(body.size() - position) + " bytes after the last section");
    }
}

// Turns a number the application stored into the record it stands for. Numbers start at 1: with
// three records, 3 gives records[2] and 4 is refused. The same number gives the same object each
// time, with ownership shared with the reader.
template <class T>
std::shared_ptr<T> resolve(const std::vector<std::shared_ptr<T>>& records, uint32_t reference,
                           const char* noun) {
    if (reference == nullreference) return nullptr;
    if (reference > records.size()) {
        throw SnapshotError(detail::sectionname(Section::application),
                            "reference " + decimal(reference) + " to a " + noun +
                                ", but the snapshot holds " + decimal(records.size()));
    }
    return records[reference - 1];
}

}  // namespace

// Does all the reading at once. The checksum is matched before any section is parsed, and a
// failure at any stage throws, so a reader that exists holds a complete snapshot.
SnapshotReader::SnapshotReader(std::span<const uint8_t> bytes, const SnapshotHooks& hooks)
    : state_(std::make_unique<SnapshotReading>()) {
    const uint32_t version = readheader(bytes);
    readchecksum(bytes);
    // Cannot wrap, as readheader has refused anything shorter than the two sizes together.
    const size_t bodysize =
        bytes.size() - detail::snapshotheadersize - detail::snapshotchecksumsize;
    readsections(bytes.subspan(detail::snapshotheadersize, bodysize), version, hooks, *state_);
}

// Defaulted here, where SnapshotReading is a complete type and can be destroyed.
SnapshotReader::~SnapshotReader() = default;

std::span<const uint8_t> SnapshotReader::applicationdata() const {
    // A view of the reader's own copy, so it must not be used after the reader is gone.
    return state_->applicationdata;
}

std::shared_ptr<Verlet> SnapshotReader::particle(uint32_t reference) const {
    // Each kind is numbered separately, so a particle's number means nothing to the calls below.
    return resolve(state_->particles.records, reference, "particle");
}
std::shared_ptr<Constraint> SnapshotReader::constraint(uint32_t reference) const {
    return resolve(state_->constraints.records, reference, "constraint");
}
std::shared_ptr<Polyseg> SnapshotReader::polyseg(uint32_t reference) const {
    return resolve(state_->segments.records, reference, "segment");
}
std::shared_ptr<CollisionArea> SnapshotReader::collisionarea(uint32_t reference) const {
    return resolve(state_->areas.records, reference, "collision area");
}
std::shared_ptr<ccollide> SnapshotReader::contact(uint32_t reference) const {
    return resolve(state_->contacts.records, reference, "contact record");
}
std::shared_ptr<PhysicsImage> SnapshotReader::physicsimage(uint32_t reference) const {
    return resolve(state_->pictures.records, reference, "constraint image");
}
std::shared_ptr<IDexc> SnapshotReader::exclusion(uint32_t reference) const {
    return resolve(state_->exclusions.records, reference, "exclusion");
}

}  // namespace physics
