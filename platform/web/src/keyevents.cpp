/*
 * Registers callbacks for key down, key up and loss of focus on the canvas, and passes what they
 * report to keyboard(). keycode() translates each key event first; an event without a code is left
 * to the browser.
 */
#include "platform/web/keyevents.h"

#include <emscripten/html5.h>

#include <cctype>
#include <cstring>

#include "platform/keyboard.h"

namespace platform::web {

namespace {

constexpr const char* canvasselector = "#canvas";

EM_BOOL onkey(int type, const EmscriptenKeyboardEvent* event, void*) {
    const int key = keycode(event->key, event->keyCode);
    if (key < 0) return EM_FALSE;  // the browser's own, as for Tab or F12
    if (type == EMSCRIPTEN_EVENT_KEYDOWN) {
        keyboard().press(key, event->repeat);
    } else {
        keyboard().release(key);
    }
    return EM_TRUE;  // no scrolling on the space bar or the arrows
}

EM_BOOL onblur(int, const EmscriptenFocusEvent*, void*) {
    // The release of a key let go after the focus has left does not reach the canvas, so the key
    // would otherwise seem held.
    keyboard().clear();
    return EM_FALSE;
}

}  // namespace

int keycode(const char* key, unsigned long legacycode) {
    // Named keys such as "Enter" are longer than one byte, and so is a non-ASCII character in
    // UTF-8; both go on to the legacy code. A typed "a" returns 65, the same as "A".
    if (std::strlen(key) == 1) {
        const auto character = static_cast<unsigned char>(key[0]);
        if (character == ' ' || std::isgraph(character)) return std::toupper(character);
    }
    switch (legacycode) {
        case keys::backspace:
        case keys::enter:
        case keys::escape:
        case keys::left:
        case keys::up:
        case keys::right:
        case keys::down:
        case keys::f5:
        case keys::f9:
            return static_cast<int>(legacycode);
        default:
            return -1;
    }
}

void listenforkeys() {
    emscripten_set_keydown_callback(canvasselector, nullptr, true, onkey);
    emscripten_set_keyup_callback(canvasselector, nullptr, true, onkey);
    emscripten_set_blur_callback(canvasselector, nullptr, true, onblur);
}

}  // namespace platform::web
