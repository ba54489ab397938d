// The checks a Create makes before it changes anything, so that a call the
// engine cannot carry out leaves the world as it was and says why.
#pragma once

namespace physics::detail {

// Throws std::logic_error naming `caller` unless initphysics has made the
// registries (and shutdownphysics has not taken them away since).
void requireinitialised(const char* caller);

// Throws std::invalid_argument naming `caller` and `argument` when `record`
// is null.
void requirerecord(const void* record, const char* caller, const char* argument);

}  // namespace physics::detail
