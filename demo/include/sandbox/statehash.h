// The world's particle state as one number, to compare runs by: the headless
// runner prints it, the browser's sandbox page shows it.
#pragma once

#include <cstdint>

namespace sandbox {

// 64-bit FNV-1a over the bit patterns of every registered particle's X, Y,
// OX and OY, in registry order.
std::uint64_t statehash();

}  // namespace sandbox
