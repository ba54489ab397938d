// The sleep section (docs/snapshot-format.md): the world's islands, every
// particle's count of still steps, and what the engine kept of each
// particle, segment and the world's settings to see what an application
// changed (sleep/sleepstate.h). Its reader is beside the others in
// reading.h.
#pragma once

#include "snapshot/bytes.h"

namespace physics::detail {

// The section's content, from the world's sleep as it is.
void writesleep(ByteWriter& out);

}  // namespace physics::detail
