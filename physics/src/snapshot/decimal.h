// Numbers in messages. The engine's own rather than std::to_string: the
// standard's is instantiated with a static table that a shared engine would
// export beside its public names.
#pragma once

#include <concepts>
#include <cstdio>
#include <string>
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

}  // namespace physics::detail
