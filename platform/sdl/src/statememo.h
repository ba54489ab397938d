// What the drawing state's blend mode, alpha and rotation come to in SDL's
// terms, worked out again only when they change: a pass that draws a
// hundred thousand particles sets the same state before each.
#pragma once

#include "blending.h"
#include "placement.h"
#include "platform/drawstate.h"

namespace platform::sdl {

class StateMemo {
public:
    const Blending& blend(const DrawState& state) {
        if (state.blend != mode_ || state.alpha != alpha_) {
            mode_ = state.blend;
            alpha_ = state.alpha;
            blending_ = blending(mode_, alpha_);
        }
        return blending_;
    }

    Turn turn(const DrawState& state) { return turns_.of(state.rotation); }

private:
    int mode_ = DrawState{}.blend;
    float alpha_ = DrawState{}.alpha;
    Blending blending_ = blending(mode_, alpha_);
    TurnMemo turns_;
};

}  // namespace platform::sdl
