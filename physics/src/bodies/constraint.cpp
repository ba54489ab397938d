/*
 * Links two particles at a rest length and keeps the link in `constraints`, and also in
 * `solidconstraints` when it is created solid. Create and remove both tell the sleep state which
 * link changed, after the registry itself has been changed.
 */
#include "physics/constraint.h"

#include <cmath>

#include "physics/verlet.h"

#include "sleep/sleepstate.h"
#include "world/preconditions.h"
#include "world/registryedits.h"

namespace physics {

std::shared_ptr<Constraint> Constraint::Create(std::shared_ptr<Verlet> first,
                                               std::shared_ptr<Verlet> second, float elasticity,
                                               int32_t breakpoint, int32_t solid, float length) {
    constexpr const char* caller = "physics::Constraint::Create";
    detail::requireinitialised(caller);
    detail::requirerecord(first.get(), caller, "the first particle");
    detail::requirerecord(second.get(), caller, "the second particle");
    auto constraint = std::make_shared<Constraint>();
    constraint->v1 = std::move(first);
    constraint->v2 = std::move(second);
    constraint->breakpoint = static_cast<float>(breakpoint);
    // Zero is a valid rest length and is kept; a negative one asks for the present distance. With
    // ends at (0, 0) and (3, 4), a length of -1 gives 5.
    if (length >= 0.0f) {
        constraint->Length = length;
    } else {
        // Worked out in double, so that squaring large float coordinates cannot overflow.
        const double dx = static_cast<double>(constraint->v1->X) - constraint->v2->X;
        const double dy = static_cast<double>(constraint->v1->Y) - constraint->v2->Y;
        constraint->Length = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    }
    constraint->Elasticity = elasticity;
    detail::registerrecord(constraints, constraintcount, constraintgrowth, constraint,
                           &Constraint::index);
    if (solid != 0) {
        constraint->solid = 1;
        // A second index, caindex, is needed because the position here differs from the one in
        // `constraints`. remove takes the constraint out of `constraints` only.
        detail::registerrecord(solidconstraints, solidcount, constraintgrowth, constraint,
                               &Constraint::caindex);
    }
    detail::sleepstate().linkchanged(*constraint);
    return constraint;
}

int32_t Constraint::hide() {
    // 1 means not drawn here, the reverse of Verlet, whose hide sets 0.
    hidden = 1;
    return 0;
}

int32_t Constraint::show() {
    hidden = 0;
    return 0;
}

int32_t Constraint::remove() {
    // The freed position keeps the moved constraint: the relaxation, walking
    // up to the count it read before removing, meets it there again.
    if (const auto removed = detail::swapremove(constraints, constraintcount, *this, true)) {
        detail::sleepstate().linkchanged(*removed);
    }
    return 0;
}

}  // namespace physics
