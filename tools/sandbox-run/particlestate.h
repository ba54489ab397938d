// The world's particle state in a form to compare runs by.
#pragma once

#include <cstdint>
#include <cstdio>

namespace sandboxrun {

// 64-bit FNV-1a over the bit patterns of every registered particle's X, Y,
// OX and OY, in registry order.
uint64_t statehash();

// One line per registered particle, "i X Y OX OY", each value with nine
// significant digits, enough to tell any two floats apart.
void printparticles(std::FILE* out);

}  // namespace sandboxrun
