// The settings' start values, for initphysics, resetworld and shutdownphysics.
#pragma once

namespace physics::detail {

// Puts every setting back to its program-start value (used by shutdownphysics).
void resetsettings();
// The zoom centre that initphysics and resetworld derive from the window size.
void centrezoomonwindow();

}  // namespace physics::detail
