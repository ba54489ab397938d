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
#include "partnerstate.h"
#include "solver/friction.h"

namespace physics {
class Verlet;
}

namespace physics::detail {

class SleepState;

class NearbyParticles {
public:
    // Files every registered particle that can be a partner at all, none
    // that sleeps (`sleep` is null when none does). Called at the start of
    // every pass; the storage stays for the next one.
    void prepare(const SleepState* sleep);

    // Particle i's turn comes: its record is brought up to date.
    void current(int32_t i);
    // A particle that stays a partner for later ones moved.
    void moved(int32_t i);
    // Particle i is being taken as q; it is nobody's partner any more.
    void taken(int32_t i);
    // Pairs q with its partners in increasing position.
    void pair(Verlet& q, Friction friction);
    // The pass is over: the partners never taken get their records back.
    void finish();

private:
    struct Layer {
        std::vector<int32_t> members;
        ParticleGrid grid;
        double largestradius = 0.0;
    };
    static constexpr uint8_t nolayer = 2;

    void gather(const Verlet& q, int32_t after);
    // Files partner j where its copy now is.
    void follow(int32_t j);

    // Whether candidate j can touch q where both are now; false only when
    // collidepair would change nothing.
    bool maytouch(const Verlet& q, int32_t j) const;

    // Each partner's copy, paired in place of its record until its turn
    // comes or the pass ends.
    std::vector<PartnerState> states_;
    std::vector<uint8_t> layer_;  // each particle's layer, or nolayer
    Layer layers_[2];
    double maxreach_ = 0.0;  // maxdiameter
    double slack_ = 0.0;     // how far q may move before its partners are gathered again
    float gatherx_ = 0.0f;   // where q was when they were last gathered
    float gathery_ = 0.0f;
    std::vector<int32_t> candidates_;
    std::vector<float> radii_;
};

}  // namespace physics::detail
