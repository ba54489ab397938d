// The contact passes after a step's first (contactpasses in settings.h): the
// particle pass and the segment pass again, in the same order and by the
// same rules, without integrating and without friction.
#pragma once

namespace physics::detail {

void pairagain();
void collidesegmentsagain();

}  // namespace physics::detail
