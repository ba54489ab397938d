// Numbers in messages, and hashing for the writer's lookups. Both are the
// engine's own rather than the standard library's: the standard's would be
// instantiated over the engine's public types, or over its own alone, and
// so exported from a shared engine; these keep every instantiation internal.
#pragma once

#include <concepts>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

namespace physics::detail {

template <std::integral Integer>
std::string decimal(Integer value) {
    char text[24];
    if constexpr (std::is_signed_v<Integer>) {
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
    } else {
        std::snprintf(text, sizeof text, "%llu", static_cast<unsigned long long>(value));
    }
    return text;
}

// Records are found by their address.
struct AddressHash {
    size_t operator()(const void* address) const {
        const auto bits = reinterpret_cast<uintptr_t>(address);
        return static_cast<size_t>(bits ^ (bits >> 17)) * size_t{0x9E3779B97F4A7C15u};
    }
};

// FNV-1a.
struct TextHash {
    size_t operator()(std::string_view text) const {
        uint64_t hash = 0xcbf29ce484222325u;
        for (char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 0x100000001b3u;
        return static_cast<size_t>(hash);
    }
};

}  // namespace physics::detail
