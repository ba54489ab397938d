/// \file
/// SDL's events as the drawing layer's keyboard sees them.
#pragma once

#include <SDL.h>

#include "platform/api.h"
#include "platform/keyboard.h"

namespace platform::sdl {

/// The drawing layer's code for an SDL key (keyboard.h), 0 for a key it has none for.
PLATFORM_API int keycode(SDL_Keycode key);

/// Hands one SDL event to the keyboard: key presses (auto-repeat marked as
/// such) and releases reach it, and a change of input focus clears it. Every
/// other event, close requests included, is ignored.
PLATFORM_API void handleevent(const SDL_Event& event, Keyboard& keyboard);

/// Takes every pending event off SDL's queue and handles it.
PLATFORM_API void processevents(Keyboard& keyboard);

}  // namespace platform::sdl
