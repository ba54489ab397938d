/*
 * Computes the checksum from tables built at compile time. The main loop folds in eight bytes per
 * round with one lookup for each, and a bytewise loop finishes the tail with table 0 alone.
 */
#include "checksum.h"

#include <array>

namespace physics::detail {

namespace {

// Eight tables, so that the loop takes eight bytes at a time ("slicing by
// eight"): table k gives a byte's contribution k bytes further on.
using Tables = std::array<std::array<uint32_t, 256>, 8>;

constexpr Tables maketables() {
    Tables tables{};
    for (uint32_t byte = 0; byte < 256; ++byte) {
        uint32_t crc = byte;
        // The mask is all ones when the bit shifted out is 1, so the polynomial is applied without
        // a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        tables[0][byte] = crc;
    }
    for (size_t k = 1; k < tables.size(); ++k) {
        for (uint32_t byte = 0; byte < 256; ++byte) {
            const uint32_t previous = tables[k - 1][byte];
            // Pushes the previous table's entry through one further zero byte.
            tables[k][byte] = (previous >> 8) ^ tables[0][previous & 0xffu];
        }
    }
    return tables;
}

constexpr Tables tables = maketables();

uint32_t word(const uint8_t* p) {
    return p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

}  // namespace

uint32_t crc32(std::span<const uint8_t> bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    const uint8_t* p = bytes.data();
    size_t left = bytes.size();
    for (; left >= 8; left -= 8, p += 8) {
        // The running value is 32 bits wide, so it mixes into the first four bytes only.
        const uint32_t low = word(p) ^ crc;
        const uint32_t high = word(p + 4);
        // The first byte has seven after it in the round, hence table 7; the last has none, hence
        // table 0.
        crc = tables[7][low & 0xffu] ^ tables[6][(low >> 8) & 0xffu] ^
              tables[5][(low >> 16) & 0xffu] ^ tables[4][low >> 24] ^ tables[3][high & 0xffu] ^
              tables[2][(high >> 8) & 0xffu] ^ tables[1][(high >> 16) & 0xffu] ^
              tables[0][high >> 24];
    }
    for (; left > 0; --left, ++p) crc = (crc >> 8) ^ tables[0][(crc ^ *p) & 0xffu];
    return crc ^ 0xFFFFFFFFu;
}

}  // namespace physics::detail
