/// \file
/// What every backend that draws does with the state setters: keeps the state
/// they give, held to its ranges, for its drawing calls to read.
#pragma once

#include "platform/api.h"
#include "platform/backend.h"
#include "platform/drawstate.h"

namespace platform {

/// A backend whose state setters keep a DrawState; the drawing is left to
/// the backend that derives from it.
class PLATFORM_API StateKeepingBackend : public Backend {
public:
    void setalpha(float alpha) final { state_.setalpha(alpha); }
    void setcolor(int red, int green, int blue) final { state_.setcolor(red, green, blue); }
    void setblend(int mode) final { state_.blend = mode; }
    void setrotation(float degrees) final { state_.rotation = degrees; }
    void setscale(float x, float y) final {
        state_.scalex = x;
        state_.scaley = y;
    }

    /// The drawing state the calls so far leave, held to its ranges.
    const DrawState& state() const { return state_; }

private:
    DrawState state_;
};

}  // namespace platform
