// The particle pass's grid search for the partners of q: the same partners,
// in the same order, as walking every particle, but only among those near q.
//
// A pair has an effect only when its centres are nearer than `maxdiameter`
// and than the sum of the radii on both axes; pairs that cannot have one are
// skipped, which leaves every result as it was. The particles are kept in
// two grids, the common small ones and the few large ones, each searched as
// far as its own largest radius requires.
#pragma once

#include <cstdint>
#include <vector>

#include "particlegrid.h"
#include "solver/friction.h"

namespace physics {
class Verlet;
}

namespace physics::detail {

class NearbyParticles {
public:
    // Files every registered particle that can be a partner at all. Called
    // at the start of every pass; the storage stays for the next one.
    void prepare();

    // A particle that stays a partner for later ones moved.
    void moved(int32_t i);
    // Particle i is being taken as q; it is nobody's partner any more.
    void taken(int32_t i);
    // Pairs q with its partners in increasing position.
    void pair(Verlet& q, Friction friction);

private:
    struct Layer {
        std::vector<int32_t> members;
        ParticleGrid grid;
        double largestradius = 0.0;
    };
    static constexpr uint8_t nolayer = 2;

    void gather(const Verlet& q, int32_t after);

    // Whether candidate j can touch q where both are now; false only when
    // collidepair would change nothing.
    bool maytouch(const Verlet& q, int32_t j) const;

    // Each particle's centre as last seen, and its radius, so that most
    // candidates are turned down without reading their records.
    std::vector<float> x_;
    std::vector<float> y_;
    std::vector<float> radius_;
    std::vector<uint8_t> layer_;  // each particle's layer, or nolayer
    Layer layers_[2];
    double maxreach_ = 0.0;  // maxdiameter
    double slack_ = 0.0;     // how far q may move before its partners are gathered again
    double gatherx_ = 0.0;   // where q was when they were last gathered
    double gathery_ = 0.0;
    std::vector<int32_t> candidates_;
    std::vector<float> radii_;
};

}  // namespace physics::detail
