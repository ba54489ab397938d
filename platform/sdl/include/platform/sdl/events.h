// SDL's events as the drawing layer's keyboard sees them.
#pragma once

#include <SDL.h>

#include "platform/keyboard.h"

namespace platform::sdl {

// The drawing layer's code for an SDL key (keyboard.h), 0 for a key it has none for.
int keycode(SDL_Keycode key);

// Key presses (auto-repeat marked as such) and releases reach the keyboard,
// and a change of input focus clears it. Every other event, close requests
// included, is ignored.
void handleevent(const SDL_Event& event, Keyboard& keyboard);

// Takes every pending event off SDL's queue and handles it.
void processevents(Keyboard& keyboard);

}  // namespace platform::sdl
