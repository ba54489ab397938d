// The parallel solver's broad phase: once a step, after its first
// integration, every pair of particles that may touch in the rest of the
// step, in increasing order of the first particle's registry position, then
// of the second's. The list depends on the particles alone, never on the
// threads or on how the grid is cut.
//
// Each particle is given a box that holds it now and where its velocity
// takes it in the step's remaining parts, grown by a quarter of its radius
// for the pushes it meets on the way. Two particles whose boxes overlap make
// a pair when they can collide at all (neither a ghost, different IDs, not
// excluded) and at least one of them moves. The boxes are filed in a grid
// whose cells are about the size of a box, each box in every cell it
// reaches, so large and small particles mix without a cell sized for the
// largest; a pair is kept only in the cell holding the corner where both
// boxes begin, so it is found once.
//
// Sleeping particles (sleep/sleepstate.h) are left out of the solver's
// pairs. The search for islands files only the particles that can sleep,
// the sleeping ones as still, so that its pairs are those with an awake
// particle.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/uniformgrid.h"

namespace physics::detail {

class SleepState;
class Workers;

// Whom a search pairs: the solver's contacts, or the islands' (see above).
enum class PairsFor { solver, islands };

// Two particles by registry position, first < second.
struct ParticlePair {
    int32_t first;
    int32_t second;
};

class ContactPairs {
public:
    // Finds the pairs among the registered particles as they stand, with
    // `partsafter` parts of the step still to come; `sleep` is null when
    // no particle sleeps.
    void find(Workers& workers, int32_t partsafter, const SleepState* sleep, PairsFor purpose);
    const std::vector<ParticlePair>& pairs() const { return pairs_; }

private:
    struct Box {
        float left;
        float top;
        float right;
        float bottom;
    };
    void makeboxes(Workers& workers, float partsafter, const SleepState* sleep, PairsFor purpose);
    void shapegrid();
    void findranges(Workers& workers);
    void file();
    // The pairs of particles [begin, end) with later ones, in order.
    void pairsof(int32_t begin, int32_t end, std::vector<ParticlePair>& out) const;

    std::vector<Box> boxes_;
    std::vector<CellRange> ranges_;  // the cells of each box; none when it is not filed
    std::vector<int32_t> ids_;
    // Per particle: whether it is filed at all (not a ghost, a number, and
    // as the purpose asks), and whether it moves (the solver's: active 1;
    // the islands': awake).
    std::vector<uint8_t> filed_;
    std::vector<uint8_t> moves_;

    UniformGrid grid_;

    std::vector<std::vector<ParticlePair>> found_;  // per block of particles
    std::vector<ParticlePair> pairs_;
};

}  // namespace physics::detail
