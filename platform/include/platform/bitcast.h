/// \file
/// A value's bits read as another type of the same size, as std::bit_cast
/// does. Some standard libraries the project builds with (emscripten 3.1.6's
/// libc++) lack std::bit_cast; GCC and clang both have the builtin beneath it.
#pragma once

namespace platform {

/// The bits of `from` as a `To`; usable in constant expressions.
template <class To, class From>
constexpr To bitcast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From), "bitcast needs types of the same size");
    return __builtin_bit_cast(To, from);
}

}  // namespace platform
