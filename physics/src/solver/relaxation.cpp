#include "solver/relaxation.h"

#include <cmath>
#include <memory>

#include "bodies/constraintends.h"
#include "physics/constraint.h"
#include "physics/verlet.h"
#include "physics/world.h"
#include "solver/sequentialsolver.h"

namespace physics {

namespace {

// A rigid constraint is fully corrected only in the last eight passes of a
// step; earlier passes move a twentieth, so a stiff body settles gently.
constexpr int32_t finalpasses = 8;
constexpr double earlydivisor = 20.0;

// What one visit moves an end by: ratio x half difference x weight / divisor,
// along the line between the ends. Weights, differences and halves are
// floats; the ratio and the products are double, rounded once per coordinate.
struct Correction {
    double ratio;
    float halfx;
    float halfy;
    double divisor;
};

// towards is -1 for the first end and +1 for the second: each moves towards
// the other when the constraint is too long.
void shift(Verlet& end, double towards, const Correction& k, float weight) {
    end.X = static_cast<float>(end.X + towards * k.ratio * k.halfx * weight / k.divisor);
    end.Y = static_cast<float>(end.Y + towards * k.ratio * k.halfy * weight / k.divisor);
}

// Each active end moves on its own, by the other end's weight over E.
void elastic(Verlet& a, Verlet& b, const Correction& k, float wa, float wb) {
    if (a.active == 1) shift(a, -1.0, k, wb);
    if (b.active == 1) shift(b, +1.0, k, wa);
}

// Both ends share the correction by weight; against an end that is exactly
// inactive (0) the active one takes it whole. Any other `active` value on
// either end moves nothing.
void rigid(Verlet& a, Verlet& b, const Correction& k, float wa, float wb) {
    if (a.active == 1 && b.active == 1) {
        shift(a, -1.0, k, wb);
        shift(b, +1.0, k, wa);
    } else if (b.active == 1 && a.active == 0) {
        shift(b, +1.0, k, 1.0f);
    } else if (a.active == 1 && b.active == 0) {
        shift(a, -1.0, k, 1.0f);
    }
}

}  // namespace

bool detail::isfinalpass(int32_t pass, int32_t passes) {
    return pass > passes - finalpasses;
}

void detail::relax(Constraint& c, bool finalpass) {
    Verlet& a = *c.v1;
    Verlet& b = *c.v2;
    const float dx = a.X - b.X;
    const float dy = a.Y - b.Y;
    const double distance = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    const double stretch = distance != 0.0 ? distance - c.Length : 0.0;
    if (c.breakpoint > 0.0f && stretch >= c.breakpoint) c.setremove = 1;

    // Coincident ends give no direction; masses summing to 0 give no weights;
    // an elasticity of 0 gives no finite correction. None of these moves.
    const float mass = a.mass + b.mass;
    const bool isrigid = c.Elasticity == 1.0f;
    if (distance != 0.0 && mass != 0.0f && (isrigid || c.Elasticity != 0.0f)) {
        const float wa = 2.0f * a.mass / mass;
        const float wb = 2.0f * b.mass / mass;
        const double divisor = isrigid ? (finalpass ? 1.0 : earlydivisor) : c.Elasticity;
        const Correction k{stretch / distance, dx * 0.5f, dy * 0.5f, divisor};
        if (isrigid) {
            rigid(a, b, k, wa, wb);
        } else {
            elastic(a, b, k, wa, wb);
        }
    }
    a.Collided = 0;
    b.Collided = 0;
}

// Each pass walks the positions that were live when it started. A removal
// moves the last constraint into the freed position, and that position still
// names it, so the pass meets every constraint once, at its starting place.
// A sleeping island's constraints are not relaxed.
void detail::SequentialSolver::relax(const StepContext& context) {
    eachrelaxationpass(context.iterations, [&context](bool finalpass, bool lastpass) {
        const int32_t count = constraintcount;
        for (int32_t i = 0; i < count; ++i) {
            Constraint& c = *constraints[i];
            if (!hasends(c) || context.linkasleep(c)) continue;
            detail::relax(c, finalpass);
            if (lastpass && c.setremove != 0) {
                const std::shared_ptr<Constraint> removed = constraints[i];  // outlives its removal
                removed->remove();
            }
        }
    });
}

}  // namespace physics
