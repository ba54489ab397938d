// The sandbox as the program builds it, grown by its C key: a scene the
// benchmark tables share.
#pragma once

#include <functional>

namespace bench {

// Builds the sandbox, then runs its frames with C pressed every `every`
// frames until it holds at least `particles` (none: the sandbox as it starts).
std::function<void()> sandboxwith(int particles, int every = 8);

}  // namespace bench
