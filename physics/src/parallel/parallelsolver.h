// The parallel solver (Solver::parallel in settings.h): the step's stages in
// an order that lets independent work run at once.
//
// Each part of a step (the whole step unless it has sub-steps)
//   1. integrates every particle at once, then clamps the moving ones to the
//      bounds and marks the ones the particle pass takes, by the rules of
//      solver/particleturn.h;
//   2. in the step's first part, finds the pairs that may touch during the
//      rest of the step (contactpairs.h) and colours them;
//   3. pushes the pairs apart a colour at a time, every pair of a colour at
//      once, by the pair contact, the lower taken particle of a pair as q;
//   4. colours the constraints and relaxes them a colour at a time, then
//      removes the broken ones in registry order;
//   5. meets the segments, every particle at once;
// and marks, then runs 3 and 5 again, for each further contact pass. Every
// order is fixed by registry positions, so the results never depend on the
// threads. A sleeping particle and its constraints take no part in any.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "parallel/colouring.h"
#include "parallel/contactpairs.h"
#include "solver/partnerstate.h"
#include "solver/stages.h"
#include "workers/workers.h"

namespace physics::detail {

class ParallelSolver final : public Stages {
public:
    ParallelSolver();

    // The threads for a step that begins, as many as `threads` asks for now
    // and the machine runs at once, or the application's task runner.
    Workers& workersforstep();

    void integrate(const StepContext& context) override;
    void pair(const StepContext& context, Friction friction) override;
    void relax(const StepContext& context) override;
    void collidesegments(const StepContext& context, Friction friction) override;

private:
    void findpairs(const StepContext& context, int32_t partsafter);
    void integrateandmark(const StepContext& context);
    void marktakers(const StepContext& context);
    void mark(int32_t i);

    // Counted once: counting them reads a file of the system's.
    int32_t hardware_;
    std::unique_ptr<Workers> workers_;
    ContactPairs contacts_;
    Colouring paircolours_;
    Colouring constraintcolours_;
    std::vector<uint8_t> takers_;       // per particle: taken by this contact pass
    std::vector<uint8_t> derived_;      // per particle: of a type with its own update
    std::vector<PartnerState> states_;  // per particle: its copy for the pairs
    int32_t paired_ = 0;                // the particles there were when the pairs were found
    bool marked_ = false;               // the takers are marked for the next pair stage
};

}  // namespace physics::detail
