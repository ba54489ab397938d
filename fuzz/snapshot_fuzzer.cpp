// physics-snapshot-fuzz: reads its input as a world snapshot, over a small
// world of every record kind. A refused snapshot must leave that world as it
// was, to the bit and to the object; an accepted one is restored, saved,
// restored again and saved again, and the two saves must agree. Then it is
// stepped, so that a world the reader accepts is one that runs. libFuzzer
// reports any crash, sanitizer report, broken promise or step that runs past
// its -timeout with the input.
//
// A random change to a snapshot almost always breaks its checksum, so every
// input is read twice: as it is, and with its last four bytes replaced by
// the checksum of the others, which lets the changes reach the sections.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include <physics/physics.h>
#include <platform/backend.h>
#include <platform/recording.h>

#include "snapshot_worlds.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// An accepted world is stepped enough for every pass to meet its records,
// moved and not, with its counts held low. Every path of a step still runs,
// but a snapshot within -max_len can hold several hundred particles on one
// point, each pair of which every pass meets: at the counts' bounds
// (settings.h) its steps take minutes under the sanitizers, past libFuzzer's
// -timeout. The bounds themselves are shown by tests/solver/count_bounds_test.cpp.
constexpr std::int32_t stepsofaccepted = 3;
constexpr std::int32_t mostsubsteps = 2;
constexpr std::int32_t mostcontactpasses = 2;
constexpr std::int32_t mostiterations = 20;

void stepaccepted() {
    using namespace physics;
    substeps = std::min(substeps, mostsubsteps);
    contactpasses = std::min(contactpasses, mostcontactpasses);
    iterations = std::min(iterations, mostiterations);
    stepphysics(stepsofaccepted);
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

// CRC-32 (Ethernet, zlib, PNG), as the format seals a file.
std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

Bytes resealed(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, data + size);
    if (bytes.size() < 4) return bytes;
    const std::uint32_t crc = crc32(std::span(bytes).first(bytes.size() - 4));
    for (int k = 0; k < 4; ++k) bytes[bytes.size() - 4 + k] = std::uint8_t(crc >> (8 * k));
    return bytes;
}

// The world as bytes, and the objects its registries and lists hold: a
// refusal that changed a value or swapped a record for a copy changes one.
struct Fingerprint {
    Bytes state;
    std::vector<const void*> objects;
    bool operator==(const Fingerprint&) const = default;
};

Fingerprint fingerprint(const fuzz::SnapshotHooksForFuzzing& fuzzing) {
    using namespace physics;
    Fingerprint print{saveworld(fuzzing.hooks()), {}};
    const auto add = [&](const auto& registry, std::int32_t count) {
        for (std::int32_t i = 0; i < count; ++i) print.objects.push_back(registry[i].get());
    };
    add(verlets, verletcount);
    add(constraints, constraintcount);
    add(solidconstraints, solidcount);
    add(polysegs, polysegcount);
    add(collisionareas, collisionareacount);
    add(ccollides, ccollidecount);
    for (const auto& entry : imagelist) print.objects.push_back(entry.get());
    for (const auto& entry : exclusionlist) print.objects.push_back(entry.get());
    return print;
}

void readsnapshot(std::span<const std::uint8_t> input,
                  const fuzz::SnapshotHooksForFuzzing& fuzzing) {
    physics::shutdownphysics();
    physics::initphysics();
    fuzz::buildsmallworld(fuzzing);
    const Fingerprint before = fingerprint(fuzzing);
    try {
        physics::SnapshotReader reader(input, fuzzing.hooks());
        reader.restore();
    } catch (const physics::SnapshotError&) {
        if (!(fingerprint(fuzzing) == before)) fail("a refused snapshot changed the world");
        return;
    }
    const Bytes saved = physics::saveworld(fuzzing.hooks());
    physics::restoreworld(saved, fuzzing.hooks());
    if (physics::saveworld(fuzzing.hooks()) != saved) {
        fail("a restored snapshot saved to other bytes");
    }
    stepaccepted();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A window's size for the zoom centre that initphysics sets.
    static platform::RecordingBackend backend(640, 480);
    static const platform::ScopedBackend installed(backend);
    static const fuzz::SnapshotHooksForFuzzing fuzzing;

    readsnapshot(std::span(data, size), fuzzing);
    readsnapshot(resealed(data, size), fuzzing);
    physics::shutdownphysics();
    return 0;
}
