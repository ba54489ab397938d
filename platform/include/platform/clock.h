/// \file
/// The time source of frame pacing, injectable so that tests run the schedule
/// on a fake clock instead of sleeping.
#pragma once

#include <cstdint>

#include "platform/api.h"

namespace platform {

/// A source of time in milliseconds that can also wait.
class PLATFORM_API Clock {
public:
    virtual ~Clock() = default;
    /// Milliseconds since a fixed moment.
    virtual std::int64_t nowms() = 0;
    /// Returns once nowms() has reached `ms`.
    virtual void sleepuntil(std::int64_t ms) = 0;
};

/// The steady clock of the machine.
PLATFORM_API Clock& systemclock();

}  // namespace platform
