/// \file
/// The polled keyboard of the graphics window. The window's backend feeds key
/// events to keyboard() when a query processes its pending events; tests and
/// headless runs press keys on it directly.
#pragma once

#include <array>

#include "platform/api.h"

namespace platform {

/// Key codes. Letters are their upper-case character codes ('A' to 'Z'),
/// digits and the square brackets their character codes ('0' to '9', '[', ']').
namespace keys {
inline constexpr int backspace = 8;  ///< Backspace
inline constexpr int tab = 9;        ///< Tab
inline constexpr int enter = 13;     ///< Enter (Return)
inline constexpr int escape = 27;    ///< Escape
inline constexpr int space = 32;     ///< the space bar
inline constexpr int left = 37;      ///< left arrow
inline constexpr int up = 38;        ///< up arrow
inline constexpr int right = 39;     ///< right arrow
inline constexpr int down = 40;      ///< down arrow
inline constexpr int f5 = 116;       ///< F5
inline constexpr int f9 = 120;       ///< F9
}  // namespace keys

/// Which keys are held, and how often each went down since it was last asked.
class PLATFORM_API Keyboard {
public:
    static constexpr int keycount = 256;  ///< codes 0 .. keycount - 1; others are ignored

    /// A key went down; a `repeat` from the system's auto-repeat adds nothing.
    void press(int key, bool repeat = false);
    /// A key went up.
    void release(int key);
    /// Forgets every held key and hit count, as when the window gains or
    /// loses the input focus.
    void clear();

    /// 1 while the key is held, else 0.
    int down(int key) const;
    /// How often the key went down since the last hit query for it; resets that count.
    int hit(int key);

private:
    std::array<bool, keycount> held_{};
    std::array<int, keycount> hits_{};
};

/// The window's keyboard.
PLATFORM_API Keyboard& keyboard();

/// keyboard().down(key), after processing the window's pending events
/// (Backend::pollevents).
PLATFORM_API int keydown(int key);
/// keyboard().hit(key), after processing the window's pending events
/// (Backend::pollevents).
PLATFORM_API int keyhit(int key);

}  // namespace platform
