// Snapshot files taken apart and put together again, for tests that need a
// damaged or hostile file with a valid checksum: without one, the reader
// would refuse every such file at its checksum and never look further.
// Written from docs/snapshot-format.md, apart from the engine's own code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// CRC-32 (Ethernet, zlib, PNG), bit by bit.
std::uint32_t crc32(const Bytes& bytes);

// The frame of a snapshot: header, sections, and whatever lies between the
// last section and the checksum.
struct SnapshotFile {
    struct Section {
        std::string tag;
        Bytes body;
    };
    Bytes header;  // magic and version
    std::vector<Section> sections;
    Bytes trailing;

    static SnapshotFile split(const Bytes& bytes);
    // The section with this tag; throws when there is none.
    Bytes& body(std::string_view tag);
    // The bytes, each section's length and the checksum made to fit.
    Bytes seal() const;
};

// The last four bytes replaced by the checksum of the others.
Bytes reseal(Bytes bytes);

// Section bodies written by hand, in the format's primitives.
class Encoder {
public:
    Encoder& varint(std::uint32_t value);
    // A signed difference, as the rows and reference lists write it.
    Encoder& difference(std::int32_t value);
    Encoder& word(std::uint32_t value);
    Encoder& name(std::string_view text);
    Encoder& raw(const Bytes& bytes);
    Bytes bytes() const { return bytes_; }

private:
    Bytes bytes_;
};
