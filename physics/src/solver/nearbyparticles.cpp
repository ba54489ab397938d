#include "nearbyparticles.h"

#include <algorithm>
#include <cmath>

#include "particlepair.h"
#include "physics/verlet.h"
#include "physics/world.h"
#include "sleep/sleepstate.h"

namespace physics::detail {

namespace {

// Particles larger than this share of all are filed as large.
constexpr double smallshare = 0.9;
// The float differences the exact tests use may be this much smaller, in
// proportion, than the true distance of two centres.
constexpr double floatallowance = 1e-6;
// The room q may move before its partners are gathered again: about a small
// radius, at least this much so that tiny particles are not gathered at every
// push, and at most this plus a share of the reach so that the extra
// candidates stay few next to the ones that can touch.
constexpr double leastslack = 0.5;
constexpr double slackshareofreach = 0.3;

// A position that is not finite yet may still become one: clamptobounds
// brings an infinite coordinate back inside the bounds at the particle's turn.
bool maypair(const Verlet& v) {
    return v.ghost == 0 && !std::isnan(v.Siz);
}

}  // namespace

void NearbyParticles::prepare(const SleepState* sleep) {
    const int32_t count = verletcount;
    states_.resize(count);
    for (int32_t i = 0; i < count; ++i) {
        if (!asleep(sleep, i)) states_[i] = PartnerState::of(*verlets[i]);
    }
    layer_.assign(count, nolayer);
    maxreach_ = maxdiameter;
    for (Layer& layer : layers_) {
        layer.largestradius = 0.0;
        layer.members.clear();
    }

    std::vector<float>& radii = radii_;
    radii.clear();
    if (maxdiameter > 0) {  // otherwise no pair gets past the axis test
        for (int32_t i = 0; i < count; ++i) {
            if (!asleep(sleep, i) && maypair(*verlets[i])) radii.push_back(states_[i].Siz);
        }
    }
    if (radii.empty()) {
        for (Layer& layer : layers_) layer.grid.build(states_, layer.members, 1.0);
        return;
    }
    const auto split = radii.begin() + static_cast<ptrdiff_t>(smallshare * (radii.size() - 1));
    std::nth_element(radii.begin(), split, radii.end());
    const double smallradius = *split;

    for (int32_t i = 0; i < count; ++i) {
        if (asleep(sleep, i)) continue;
        const Verlet& v = *verlets[i];
        if (!maypair(v)) continue;
        const uint8_t layer = v.Siz <= smallradius ? 0 : 1;
        layer_[i] = layer;
        layers_[layer].members.push_back(i);
        layers_[layer].largestradius = std::max(layers_[layer].largestradius, double{v.Siz});
    }
    // In a crowded pile q's pushes carry it several radii during its turn.
    // Gathering a radius beyond its reach saves most gathering again; the
    // extra candidates cost little, turned down on the compact copies.
    slack_ = std::clamp(smallradius, leastslack, leastslack + slackshareofreach * maxreach_);
    for (int layer = 0; layer < 2; ++layer) {
        // Cells about as wide as a small particle's search reaches.
        const double reach = std::min(maxreach_, smallradius + layers_[layer].largestradius);
        layers_[layer].grid.build(states_, layers_[layer].members, reach + slack_);
    }
}

void NearbyParticles::current(int32_t i) {
    if (layer_[i] != nolayer) states_[i].writeback(*verlets[i]);
}

void NearbyParticles::moved(int32_t i) {
    const Verlet& v = *verlets[i];
    states_[i].X = v.X;
    states_[i].Y = v.Y;
    follow(i);
}

void NearbyParticles::follow(int32_t j) {
    if (layer_[j] != nolayer) layers_[layer_[j]].grid.place(j, states_[j].X, states_[j].Y);
}

void NearbyParticles::taken(int32_t i) {
    states_[i].done = 1;
    if (layer_[i] != nolayer) layers_[layer_[i]].grid.remove(i);
}

void NearbyParticles::finish() {
    const auto count = static_cast<int32_t>(states_.size());
    for (int32_t i = 0; i < count; ++i) {
        if (layer_[i] != nolayer && states_[i].done == 0) states_[i].writeback(*verlets[i]);
    }
}

void NearbyParticles::gather(const Verlet& q, int32_t after) {
    candidates_.clear();
    gatherx_ = q.X;
    gathery_ = q.Y;
    for (const Layer& layer : layers_) {
        double limit = q.Siz + layer.largestradius;
        if (limit > maxreach_) limit = maxreach_;
        if (!(limit > 0.0)) continue;  // nothing in this layer can touch q
        const double reach = limit * (1.0 + floatallowance) + slack_;
        layer.grid.gather(gatherx_, gathery_, reach, after, candidates_);
    }
    std::sort(candidates_.begin(), candidates_.end());
}

// The float differences are those collidepair takes, and a pair it pushes
// is nearer than the sum of the radii on both axes.
bool NearbyParticles::maytouch(const Verlet& q, int32_t j) const {
    const PartnerState& p = states_[j];
    const float dx = q.X - p.X;
    const float dy = q.Y - p.Y;
    const double touching = static_cast<double>(q.Siz) + p.Siz;
    return std::fabs(dx) < touching && std::fabs(dy) < touching;
}

void NearbyParticles::pair(Verlet& q, Friction friction) {
    gather(q, -1);
    size_t k = 0;
    while (k < candidates_.size()) {
        const int32_t j = candidates_[k++];
        if (!maytouch(q, j)) continue;
        PartnerState& p = states_[j];
        const float px = p.X, py = p.Y, qx = q.X, qy = q.Y;
        collidepair(q, p, friction);
        if (p.X != px || p.Y != py) follow(j);
        if (q.X == qx && q.Y == qy) continue;
        // Gathered with room for q to move by the slack; beyond it, gather
        // the partners after this one again around where q is now.
        const bool stillnear = std::fabs(double{q.X} - gatherx_) <= slack_ &&
                               std::fabs(double{q.Y} - gathery_) <= slack_;
        if (stillnear) continue;
        gather(q, j);
        k = 0;
    }
}

}  // namespace physics::detail
