// The sequential solver (Solver::sequential in settings.h): every stage on
// this thread, each particle, pair and constraint in registry order. Its
// stages are written beside the passes they run: particlepass.cpp,
// relaxation.cpp and segmentpass.cpp.
#pragma once

#include "solver/stages.h"

namespace physics::detail {

class SequentialSolver final : public Stages {
public:
    void integrate(const StepContext& context) override;
    void pair(const StepContext& context, Friction friction) override;
    // Each pass walks the constraints live when it starts; the broken ones
    // are removed as the last pass meets them.
    void relax(const StepContext& context) override;
    // The intersection values are those of the last crossing in registry
    // order.
    void collidesegments(const StepContext& context, Friction friction) override;
};

}  // namespace physics::detail
