#include "snapshot_file.h"

#include <stdexcept>

namespace {

constexpr size_t headersize = 12;  // eight bytes of magic, four of version

std::uint32_t wordat(const Bytes& bytes, size_t at) {
    return bytes.at(at) | (std::uint32_t{bytes.at(at + 1)} << 8) |
           (std::uint32_t{bytes.at(at + 2)} << 16) | (std::uint32_t{bytes.at(at + 3)} << 24);
}

void appendword(Bytes& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(std::uint8_t(value >> shift));
}

}  // namespace

std::uint32_t crc32(const Bytes& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

SnapshotFile SnapshotFile::split(const Bytes& bytes) {
    SnapshotFile file;
    file.header.assign(bytes.begin(), bytes.begin() + headersize);
    const size_t end = bytes.size() - 4;
    size_t at = headersize;
    // Sections until the application's, the last one.
    while (file.sections.empty() || file.sections.back().tag != "APPL") {
        Section section;
        section.tag.assign(bytes.begin() + at, bytes.begin() + at + 4);
        const std::uint32_t length = wordat(bytes, at + 4);
        section.body.assign(bytes.begin() + at + 8, bytes.begin() + at + 8 + length);
        file.sections.push_back(std::move(section));
        at += 8 + length;
    }
    file.trailing.assign(bytes.begin() + at, bytes.begin() + end);
    return file;
}

Bytes& SnapshotFile::body(std::string_view tag) {
    for (Section& section : sections) {
        if (section.tag == tag) return section.body;
    }
    throw std::invalid_argument("no section " + std::string(tag));
}

Bytes SnapshotFile::seal() const {
    Bytes bytes = header;
    for (const Section& section : sections) {
        bytes.insert(bytes.end(), section.tag.begin(), section.tag.end());
        appendword(bytes, static_cast<std::uint32_t>(section.body.size()));
        bytes.insert(bytes.end(), section.body.begin(), section.body.end());
    }
    bytes.insert(bytes.end(), trailing.begin(), trailing.end());
    appendword(bytes, crc32(bytes));
    return bytes;
}

Bytes reseal(Bytes bytes) {
    bytes.resize(bytes.size() - 4);
    appendword(bytes, crc32(bytes));
    return bytes;
}

Encoder& Encoder::varint(std::uint32_t value) {
    while (value >= 0x80) {
        bytes_.push_back(std::uint8_t(value | 0x80));
        value >>= 7;
    }
    bytes_.push_back(std::uint8_t(value));
    return *this;
}

Encoder& Encoder::difference(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return varint((bits << 1) ^ (0u - (bits >> 31)));
}

Encoder& Encoder::word(std::uint32_t value) {
    appendword(bytes_, value);
    return *this;
}

Encoder& Encoder::name(std::string_view text) {
    varint(static_cast<std::uint32_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
}

Encoder& Encoder::raw(const Bytes& bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}
