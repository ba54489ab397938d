/*
 * Admits a switch's first change and refuses another while changed_ still holds it; an event that
 * repeats the known state passes.
 */
#include "samples/framequeue.h"

namespace samples {

bool ToggleLog::admits(const Toggle& toggle) {
    bool& down = down_[toggle.which];
    if (down == toggle.down) return true;
    if (!changed_.insert(toggle.which).second) return false;
    down = toggle.down;
    return true;
}

}  // namespace samples
