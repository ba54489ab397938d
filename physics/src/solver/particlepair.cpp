#include "particlepair.h"

#include <cmath>

#include "partnerstate.h"
#include "physics/exclusion.h"
#include "physics/settings.h"
#include "physics/verlet.h"
#include "physics/world.h"

namespace physics::detail {

namespace {

// The mass shares are doubled, so equal masses give each particle a share of 1.
constexpr double sharefactor = 2.0;
// The second particle of a pair always takes this part of its push.
constexpr double secondresponse = 0.3;

// Rejections that need no square root, cheapest first.
template <class Partner>
bool maytouch(const Verlet& q, const Partner& p, float dx, float dy) {
    const float reach = static_cast<float>(maxdiameter);
    if (!(std::fabs(dx) < reach && std::fabs(dy) < reach)) return false;
    if (q.ID == p.ID) return false;
    return !idsexcluded(q.ID, p.ID);
}

// dx and dy are floats; the distance, the shares and the push are carried in
// double, and each coordinate is rounded to float once when stored.
template <class Particle, class Partner>
void pushifoverlapping(Particle& q, Partner& p, float dx, float dy, Friction friction) {
    const double dist = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    const double touching = static_cast<double>(q.Siz) + p.Siz;
    // Coincident centres give no direction: pushed along x when asked to be.
    const bool coincident = dist == 0.0 && separatecoincident != 0;
    if (!(dist < touching && (dist > 0.0 || coincident))) return;

    if (friction == Friction::apply) {
        q.fricap -= p.friccr;
        p.fricap -= q.friccr;
    }

    // Masses summing to 0 leave the shares undefined: such a pair is not pushed.
    const double mass = static_cast<double>(q.mass) + p.mass;
    if (mass == 0.0) return;
    const double shareq = p.mass / mass * sharefactor;
    const double sharep = q.mass / mass * sharefactor;
    const double penetration = dist - touching;
    const double px = penetration * (coincident ? -1.0 : dx / dist);
    const double py = penetration * (coincident ? 0.0 : dy / dist);
    if (q.active == 1) {
        q.X = static_cast<float>(q.X - px * shareq * collisionresponse);
        q.Y = static_cast<float>(q.Y - py * shareq * collisionresponse);
    }
    if (p.active == 1) {
        p.X = static_cast<float>(p.X + px * sharep * secondresponse);
        p.Y = static_cast<float>(p.Y + py * sharep * secondresponse);
    }
}

}  // namespace

template <class Partner>
void collidepair(Verlet& q, Partner& p, Friction friction) {
    if (p.done != 0 || p.ghost != 0) return;
    const float dx = q.X - p.X;
    const float dy = q.Y - p.Y;
    if (!maytouch(q, p, dx, dy)) return;
    pushifoverlapping(q, p, dx, dy, friction);
}

void pushapart(PartnerState& q, PartnerState& p, Friction friction) {
    pushifoverlapping(q, p, q.X - p.X, q.Y - p.Y, friction);
}

template void collidepair(Verlet&, Verlet&, Friction);
template void collidepair(Verlet&, PartnerState&, Friction);

}  // namespace physics::detail
