/*
 * Drains SDL's event queue into a Keyboard, translating SDL's key symbols to the program's own key
 * codes. processevents polls until the queue is empty and hands each event to handleevent, which
 * acts on key and window focus events and drops the rest, a quit request included.
 */
#include "platform/sdl/events.h"

namespace platform::sdl {

int keycode(SDL_Keycode key) {
    // SDL's letter symbols are the lowercase ASCII codes, so the offset from SDLK_a picks the
    // capital: SDLK_c is 2 past it and returns 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    switch (key) {
        case SDLK_BACKSPACE:
            return keys::backspace;
        case SDLK_TAB:
            return keys::tab;
        case SDLK_RETURN:
            return keys::enter;
        case SDLK_ESCAPE:
            return keys::escape;
        case SDLK_SPACE:
            return keys::space;
        case SDLK_LEFT:
            return keys::left;
        case SDLK_UP:
            return keys::up;
        case SDLK_RIGHT:
            return keys::right;
        case SDLK_DOWN:
            return keys::down;
        case SDLK_F5:
            return keys::f5;
        case SDLK_F9:
            return keys::f9;
        case SDLK_LEFTBRACKET:
            return '[';
        case SDLK_RIGHTBRACKET:
            return ']';
        default:
            // No code for this key; handleevent passes the 0 on to the keyboard unfiltered.
            return 0;
    }
}

void handleevent(const SDL_Event& event, Keyboard& keyboard) {
    switch (event.type) {
        case SDL_KEYDOWN:
            keyboard.press(keycode(event.key.keysym.sym), event.key.repeat != 0);
            break;
        case SDL_KEYUP:
            keyboard.release(keycode(event.key.keysym.sym));
            break;
        case SDL_WINDOWEVENT:
            // A key released while another window had the focus sends no
            // event here, so nothing held before a change of focus is trusted.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                keyboard.clear();
            }
            break;
        default:
            break;
    }
}

void processevents(Keyboard& keyboard) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleevent(event, keyboard);
}

}  // namespace platform::sdl
