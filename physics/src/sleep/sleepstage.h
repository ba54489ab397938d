// The step's sleep (sleepstate.h). At the start of a step, before its first
// part: what an application changed and what the last edits left wake
// islands or start counts again, then the islands are found and each either
// wakes whole or, all still, falls asleep whole. At its end: every awake
// particle's still steps are counted and its fields kept. Every decision
// depends on the world and the sets the pairs make, never on the threads.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "parallel/contactpairs.h"
#include "sleep/movergrid.h"
#include "sleep/sleepstate.h"
#include "sleep/unionfind.h"

namespace physics::detail {

class Workers;

class SleepStage {
public:
    void beginstep(Workers& workers);
    void endstep(Workers& workers);
    // Whether, after beginstep, everything that moves sleeps: every particle
    // that a step integrates and every constraint with an end that does. The
    // step's stages then have nothing to do, and it runs none.
    bool resting() const { return resting_; }

private:
    // Every particle against what the engine last left: sleepers that
    // changed wake, awake ones that changed count again, fixed ones that
    // changed are movers.
    void compareparticles(SleepState& state);
    void comparesegments(SleepState& state);
    // Every particle that can sleep near a mover, or linked to a fixed
    // particle that moved, wakes or counts again.
    void disturb(SleepState& state);
    void restless(SleepState& state, int32_t i);
    // The islands: each wakes whole or falls asleep whole.
    void settle(Workers& workers, SleepState& state);
    // The set a particle is in while the islands are found: its own, or
    // its sleeping island's.
    int32_t node(const SleepState& state, int32_t i);
    bool findresting(const SleepState& state) const;

    std::vector<int32_t> wakes_;  // islands to wake
    std::vector<Mover> movers_;
    std::vector<uint8_t> canrest_;  // per particle: active 1, so it may sleep
    int32_t restcount_ = 0;         // the particles that may sleep
    bool nevertorest_ = false;      // some particle is integrated that cannot sleep
    bool resting_ = false;
    std::vector<uint8_t> moved_;  // per particle: fixed, and moved since the last step
    bool anymoved_ = false;
    double reach_ = 0.0;  // the farthest a particle's nearness reaches
    MoverGrid movergrid_;

    ContactPairs pairs_;
    UnionFind sets_;
    std::unordered_map<int32_t, int32_t> tokens_;         // sleeping island -> its node
    std::vector<std::pair<int32_t, int32_t>> tokenlist_;  // (island, node), in the order made
    std::vector<uint8_t> restless_;                       // per set, at its root
    std::vector<int32_t> numbers_;  // per set, at its root: the island it falls asleep as
    std::vector<std::pair<int32_t, int32_t>> relabels_;  // sleeping island -> the island it joins
};

}  // namespace physics::detail
