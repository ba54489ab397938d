// The snapshot's frame: magic number, version, sections in their fixed
// order, and the limits a reader holds every file to (docs/snapshot-format.md).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace physics::detail {

// As PNG's: a high byte, a name, and line ends and an end-of-file mark that a
// text-mode transfer would change.
inline constexpr std::array<uint8_t, 8> snapshotmagic{0x89, 'V', 'S', 'N', '\r', '\n', 0x1a, '\n'};
// Version 2 added the sleep section; a reader of version 2 reads version 1
// too, every particle awake.
inline constexpr uint32_t snapshotversion = 2;
// Magic, version; the CRC-32 of everything before it closes the file.
inline constexpr size_t snapshotheadersize = snapshotmagic.size() + 4;
inline constexpr size_t snapshotchecksumsize = 4;

enum class Section : uint8_t {
    settings,
    types,
    images,
    particles,
    constraints,
    segments,
    areas,
    contacts,
    pictures,
    exclusions,
    sleep,
    application,
};

struct SectionName {
    std::array<char, 4> tag;  // in the file
    const char* name;         // in messages
    uint32_t since = 1;       // the first version that has it
};

// In file order.
inline constexpr std::array<SectionName, 12> sections{{
    {{'S', 'E', 'T', 'S'}, "settings"},
    {{'T', 'Y', 'P', 'E'}, "particle types"},
    {{'I', 'M', 'G', 'S'}, "images"},
    {{'P', 'A', 'R', 'T'}, "particles"},
    {{'C', 'O', 'N', 'S'}, "constraints"},
    {{'S', 'E', 'G', 'S'}, "segments"},
    {{'A', 'R', 'E', 'A'}, "collision areas"},
    {{'C', 'O', 'N', 'T'}, "contact records"},
    {{'P', 'I', 'C', 'S'}, "constraint images"},
    {{'E', 'X', 'C', 'L'}, "exclusions"},
    {{'S', 'L', 'E', 'P'}, "sleep", 2},
    {{'A', 'P', 'P', 'L'}, "application data"},
}};

inline const char* sectionname(Section section) {
    return sections[static_cast<size_t>(section)].name;
}

// Records of one kind, and positions of one registry: a record costs a
// reader far more memory than its bytes in the file, and a capacity costs
// memory without any bytes at all.
inline constexpr uint32_t mostrecords = 1u << 22;
inline constexpr uint32_t mostpositions = 1u << 22;
// Setting names, type names and image keys.
inline constexpr uint32_t longestname = 4096;

}  // namespace physics::detail
