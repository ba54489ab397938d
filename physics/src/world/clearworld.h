// The world back to its program-start state, keeping the memory it freed
// for the allocator to reuse: for a snapshot's restore, which fills the
// world again at once. shutdownphysics does the same and then hands that
// memory back to the system.
#pragma once

namespace physics::detail {

void clearworld();

}  // namespace physics::detail
