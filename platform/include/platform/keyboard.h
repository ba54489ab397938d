// The polled keyboard of the graphics window. The window's backend feeds key
// events to keyboard() when a query processes its pending events; tests and
// headless runs press keys on it directly.
#pragma once

#include <array>

namespace platform {

// Key codes. Letters are their upper-case character codes ('A' to 'Z'),
// digits and the square brackets their character codes ('0' to '9', '[', ']').
namespace keys {
inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int enter = 13;
inline constexpr int escape = 27;
inline constexpr int space = 32;
inline constexpr int left = 37;
inline constexpr int up = 38;
inline constexpr int right = 39;
inline constexpr int down = 40;
}  // namespace keys

class Keyboard {
public:
    static constexpr int keycount = 256;  // codes 0 .. keycount - 1; others are ignored

    // A key went down; a `repeat` from the system's auto-repeat adds nothing.
    void press(int key, bool repeat = false);
    void release(int key);
    // Forgets every held key and hit count, as when the window gains or
    // loses the input focus.
    void clear();

    // 1 while the key is held, else 0.
    int down(int key) const;
    // How often the key went down since the last hit query for it; resets that count.
    int hit(int key);

private:
    std::array<bool, keycount> held_{};
    std::array<int, keycount> hits_{};
};

// The window's keyboard.
Keyboard& keyboard();

// Both first process the window's pending events (Backend::pollevents).
int keydown(int key);
int keyhit(int key);

}  // namespace platform
