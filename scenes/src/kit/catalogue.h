// The makers of the samples program's scenes, each defined in its scene's file.
#pragma once

#include <memory>

#include "scenes/sample.h"

namespace scenes::detail {

std::unique_ptr<Sample> makesandbox();
std::unique_ptr<Sample> makerain();
std::unique_ptr<Sample> makecloth();
std::unique_ptr<Sample> makeropebridge();
std::unique_ptr<Sample> makeplanks();
std::unique_ptr<Sample> makegroups();
std::unique_ptr<Sample> makeghosts();
std::unique_ptr<Sample> makeareas();
std::unique_ptr<Sample> makecontacts();
std::unique_ptr<Sample> makemovingsegments();
std::unique_ptr<Sample> makeblendmodes();
std::unique_ptr<Sample> makecustomparticle();
std::unique_ptr<Sample> makequeries();

}  // namespace scenes::detail
