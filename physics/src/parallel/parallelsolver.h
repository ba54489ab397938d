// The parallel solver (Solver::parallel in settings.h): the written step's
// model, in an order that lets independent work run at once.
//
// Each part of a step (the whole step unless it has sub-steps)
//   1. integrates every particle at once, then clamps the moving ones to the
//      bounds and marks the ones the particle pass takes, as the written
//      pass does when their turn comes;
//   2. in the step's first part, finds the pairs that may touch during the
//      rest of the step (contactpairs.h) and colours them;
//   3. pushes the pairs apart a colour at a time, every pair of a colour at
//      once, by the written contact, the lower taken particle of a pair as q;
//   4. colours the constraints and relaxes them a colour at a time, then
//      removes the broken ones in registry order;
//   5. meets the segments, every particle at once;
// and runs the marks, 3 and 5 again for each further contact pass. Every
// order is fixed by registry positions, so the results never depend on the
// threads.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "parallel/colouring.h"
#include "parallel/contactpairs.h"
#include "parallel/workers.h"
#include "solver/partnerstate.h"
#include "solver/stepcontext.h"

namespace physics::detail {

class ParallelSolver {
public:
    // A step of `parts` parts begins: the threads are made to the count asked.
    void beginstep(int32_t parts);
    // A whole step, or a part of one, with the step's contexts: `first` for
    // its first contacts, `again` for the contact passes after them.
    void part(const StepContext& first, const StepContext& again);

    // The threads, as many as `threads` asked for when the step began.
    Workers& workers() { return *workers_; }

private:
    void findpairs();
    void integrateandmark(const std::optional<Motion>& part);
    void marktakers();
    void mark(int32_t i);
    void solvepairs(Friction friction);
    void relaxconstraints();

    std::unique_ptr<Workers> workers_;
    ContactPairs contacts_;
    Colouring paircolours_;
    Colouring constraintcolours_;
    std::vector<uint8_t> takers_;       // per particle: taken by this contact pass
    std::vector<uint8_t> derived_;      // per particle: of a type with its own update
    std::vector<PartnerState> states_;  // per particle: its copy for the pairs
    static constexpr int32_t notpaired = -1;
    int32_t partsleft_ = 1;       // in the step, this one included
    int32_t paired_ = notpaired;  // the particles there were when the pairs were found
};

}  // namespace physics::detail
