// Hashes for the writer's lookups by record address and by image key. The
// engine's own rather than std::hash: a standard hash table over public
// types, or over standard ones alone, is instantiated with default
// visibility and would be exported from a shared engine; one over these
// internal types stays internal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <platform/fnv1a.h>

namespace physics::detail {

// The golden ratio's fraction in size_t's width, 64 or 32 bits, so that the
// multiplication spreads an address's bits on any target.
inline constexpr size_t goldenratio =
    sizeof(size_t) == 8 ? static_cast<size_t>(0x9E3779B97F4A7C15u) : size_t{0x9E3779B9u};

struct AddressHash {
    size_t operator()(const void* address) const {
        const auto bits = reinterpret_cast<uintptr_t>(address);
        return static_cast<size_t>(bits ^ (bits >> 17)) * goldenratio;
    }
};

struct TextHash {
    size_t operator()(std::string_view text) const {
        platform::Fnv1a hash;
        hash.addtext(text);
        return static_cast<size_t>(hash.value());
    }
};

}  // namespace physics::detail
