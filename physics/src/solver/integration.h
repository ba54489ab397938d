// The gravity and damping Verlet::update integrates with. A program's own
// update reads the settings, which a step split into parts leaves as they
// are; the base update takes the part's share while the pass integrates one.
#pragma once

#include <optional>

#include "solver/stepcontext.h"

namespace physics::detail {

// For its lifetime, Verlet::update integrates with `part` when there is one.
class IntegratingPart {
public:
    explicit IntegratingPart(const std::optional<Motion>& part);
    ~IntegratingPart();
    IntegratingPart(const IntegratingPart&) = delete;
    IntegratingPart& operator=(const IntegratingPart&) = delete;

private:
    const Motion* previous_;
};

}  // namespace physics::detail
