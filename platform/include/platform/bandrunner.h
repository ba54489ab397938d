/// \file
/// Threads an application lends the drawing layer for work that splits into
/// bands: the rows of the picture a backend paints its opaque ovals into.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/api.h"

namespace platform {

/// Runs the bands of a piece of drawing on threads the application owns,
/// such as the engine's (physics::solverthreads in physics/render.h). Each
/// band's work is its own, so any threads, in any order, give the same
/// pixels.
class PLATFORM_API BandRunner {
public:
    virtual ~BandRunner() = default;

    /// Calls band(i) exactly once for every i of [0, count), on any threads,
    /// and returns once every call has returned.
    virtual void run(int32_t count, const std::function<void(int32_t)>& band) = 0;
};

}  // namespace platform
