// The 2D immediate-mode drawing layer: window, drawing state and draw calls.
#pragma once

namespace platform {

// Size of the open graphics window in pixels; 0 while no window is open.
int graphicswidth();
int graphicsheight();

// Switches the centring of image handles: images made while it is on have
// their handle at their centre.
void automidhandle(bool on);

}  // namespace platform
