// The stages a step is made of, as a solver runs them. The step lists them
// once, in order (step/stagelist.h); the sequential and the parallel solver
// each give their way of running every stage.
#pragma once

#include "solver/friction.h"
#include "solver/stepcontext.h"

namespace physics::detail {

class Stages {
public:
    virtual ~Stages() = default;

    // Integrates every moving particle inside the active area.
    virtual void integrate(const StepContext& context) = 0;
    // Keeps each moving particle inside the bounds and pushes the touching
    // ones apart.
    virtual void pair(const StepContext& context, Friction friction) = 0;
    // Relaxes the constraints and removes the ones stretched to their break
    // point.
    virtual void relax(const StepContext& context) = 0;
    // Keeps the particles off the segments.
    virtual void collidesegments(const StepContext& context, Friction friction) = 0;
};

}  // namespace physics::detail
