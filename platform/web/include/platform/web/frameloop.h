/// \file
/// The browser's frame loop: a function called once per display refresh
/// through requestAnimationFrame, the browser's own frame pacing.
#pragma once

#include <functional>

namespace platform::web {

/// Calls `frame` at every display refresh from now on; returns at once, and
/// the program lives on in the page after main() returns.
void runeachframe(std::function<void()> frame);

/// Stops calling the frame function.
void stopframes();

}  // namespace platform::web
