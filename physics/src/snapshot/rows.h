// Records as the file holds them: a row of 32-bit words per record, its
// fields in a fixed order (layouts.h). Each row is written against the
// previous row of its table: a mask of the words that differ from it, then
// those words only, a float as its bits and an integer or a reference as its
// difference. A table of similar records costs little more than the fields
// in which they differ.
#pragma once

#include <array>
#include <cstdint>

#include <platform/bitcast.h>

#include "snapshot/bytes.h"

namespace physics::detail {

inline constexpr size_t widestrow = 32;  // the mask is one 32-bit number
using Row = std::array<uint32_t, widestrow>;

// One word of a row: a float field, an int32_t field, or (neither) a link to
// another record that the table's own code fills in and resolves.
template <class T>
struct Field {
    float T::*real = nullptr;
    int32_t T::*integer = nullptr;
};

template <class T>
constexpr Field<T> real(float T::*member) {
    return {member, nullptr};
}
template <class T>
constexpr Field<T> integer(int32_t T::*member) {
    return {nullptr, member};
}
template <class T>
constexpr Field<T> link() {
    return {};
}

template <class T, size_t N>
struct Layout {
    static_assert(N <= widestrow);
    std::array<Field<T>, N> fields;

    static constexpr size_t size() { return N; }

    // The record's fields into the row; links are left as they are.
    void get(const T& record, Row& row) const {
        for (size_t k = 0; k < N; ++k) {
            if (fields[k].real) row[k] = platform::bitcast<uint32_t>(record.*fields[k].real);
            if (fields[k].integer) row[k] = static_cast<uint32_t>(record.*fields[k].integer);
        }
    }
    void set(T& record, const Row& row) const {
        for (size_t k = 0; k < N; ++k) {
            if (fields[k].real) record.*fields[k].real = platform::bitcast<float>(row[k]);
            if (fields[k].integer) record.*fields[k].integer = static_cast<int32_t>(row[k]);
        }
    }
};

// Writes `row` against `previous`, which becomes `row`.
template <class T, size_t N>
void writerow(ByteWriter& out, const Layout<T, N>& layout, const Row& row, Row& previous) {
    uint32_t mask = 0;
    for (size_t k = 0; k < N; ++k) {
        if (row[k] != previous[k]) mask |= 1u << k;
    }
    out.varint(mask);
    for (size_t k = 0; k < N; ++k) {
        if ((mask & (1u << k)) == 0) continue;
        if (layout.fields[k].real) {
            out.word(row[k]);
        } else {
            out.varint(zigzag(row[k] - previous[k]));
        }
    }
    previous = row;
}

// Reads a row over `row`, which holds the previous one.
template <class T, size_t N>
void readrow(ByteReader& in, const Layout<T, N>& layout, Row& row) {
    const uint32_t mask = in.varint();
    if (N < widestrow && (mask >> N) != 0) in.fail("a record names fields its kind does not have");
    for (size_t k = 0; k < N; ++k) {
        if ((mask & (1u << k)) == 0) continue;
        if (layout.fields[k].real) {
            row[k] = in.word();
        } else {
            row[k] += unzigzag(in.varint());
        }
    }
}

}  // namespace physics::detail
