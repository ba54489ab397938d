// The makers of the samples program's scenes, each defined in its scene's file.
#pragma once

#include <memory>

#include "scenes/sample.h"

namespace scenes::detail {

std::unique_ptr<Sample> makesandbox();
std::unique_ptr<Sample> makerain();
std::unique_ptr<Sample> makecloth();

}  // namespace scenes::detail
