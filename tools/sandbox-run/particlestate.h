// The world's particle state in a form to compare runs by.
#pragma once

#include <cstdio>

namespace sandboxrun {

// One line per registered particle, "i X Y OX OY", each value with nine
// significant digits, enough to tell any two floats apart.
void printparticles(std::FILE* out);

}  // namespace sandboxrun
