#include "scenes/bodies.h"

namespace scenes {

std::shared_ptr<physics::Constraint> link(const std::shared_ptr<physics::Verlet>& first,
                                          const std::shared_ptr<physics::Verlet>& second,
                                          const LinkSpec& spec) {
    return physics::Constraint::Create(first, second, spec.elasticity, spec.breakpoint, spec.solid,
                                       spec.length);
}

}  // namespace scenes
