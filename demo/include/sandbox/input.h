// Where the sandbox takes its key presses from: the real keyboard in the
// program, a script in the tests and the headless runner.
#pragma once

namespace sandbox {

// Key codes of the platform's keyboard.
inline constexpr int keyescape = 27;
inline constexpr int keyspace = 32;
inline constexpr int keyc = 67;
inline constexpr int keyd = 68;

class Input {
public:
    virtual ~Input() = default;
    // Whether the key is down now.
    virtual bool held(int key) = 0;
    // How often the key went down since the previous hits query for it.
    virtual int hits(int key) = 0;
};

}  // namespace sandbox
