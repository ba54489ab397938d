// Whether a contact takes friction off its particles' `fricap`: in the step's
// first contacts only. Passes that push the same contacts again leave it, so
// a particle's friction does not grow with the number of passes.
#pragma once

namespace physics::detail {

enum class Friction { apply, skip };

}  // namespace physics::detail
