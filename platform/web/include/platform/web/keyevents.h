/// \file
/// The canvas's key events fed to the drawing layer's keyboard (keyboard.h).
#pragma once

namespace platform::web {

/// From now on, keys pressed while the canvas has the focus go to
/// platform::keyboard(); the canvas losing the focus clears it.
void listenforkeys();

/// The key code of keyboard.h for a browser key event's `key` and legacy
/// `keyCode`: a printable character's upper-case code, else the legacy code
/// (which names the arrows, Escape, Enter and the function keys alike); -1
/// for a key the keyboard has no code for.
int keycode(const char* key, unsigned long legacycode);

}  // namespace platform::web
