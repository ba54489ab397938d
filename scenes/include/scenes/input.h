// Where a scene takes its key presses from: the real keyboard in the
// programs, a script in the tests and the headless runner.
#pragma once

#include <functional>

#include <platform/keyboard.h>

namespace scenes {

// Key codes of the platform's keyboard.
inline constexpr int keyescape = platform::keys::escape;
inline constexpr int keyspace = platform::keys::space;
inline constexpr int keyc = 'C';
inline constexpr int keyd = 'D';

// A uniform random double in [low, high).
using Random = std::function<double(double low, double high)>;

class Input {
public:
    virtual ~Input() = default;
    // Whether the key is down now.
    virtual bool held(int key) = 0;
    // How often the key went down since the previous hits query for it.
    virtual int hits(int key) = 0;
};

}  // namespace scenes
