// The floor to measure the engine against: the plainest step that does the
// same work without the engine's exact order. Integration, the push formula,
// the relaxation and the segment contacts are the engine's; the particle
// pairs come from a uniform grid built once per step, each touching pair
// visited once in grid order, against positions as they stand then. Its
// results differ from the engine's, so nothing but the benchmarks uses it.
#pragma once

#include <vector>

namespace physics {
class Verlet;
}

namespace bench {

class Floor {
public:
    // One step: the particle pass below, then the engine's relaxation and
    // segment pass.
    void step();
    void particlepass();

private:
    // A uniform grid of cells a largest diameter wide, filled once per pass:
    // each cell's particles are one run of `members_`.
    void build();
    int cell(const physics::Verlet& v) const;
    // Partners a and b (positions in partners_).
    void visit(int a, int b);

    std::vector<physics::Verlet*> partners_;
    std::vector<bool> pushes_;  // whether each partner is processed by the pass
    double originx_ = 0, originy_ = 0, size_ = 1;
    int columns_ = 0, rows_ = 0;
    std::vector<int> start_;
    std::vector<int> cells_;
    std::vector<int> fill_;
    std::vector<int> members_;  // partners, cell by cell
};

}  // namespace bench
