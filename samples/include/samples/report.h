// A line of the program's state after each frame, for the tests that drive
// the real window from outside (samples --report).
#pragma once

#include <string>

#include "samples/app.h"

namespace samples {

// "frame=F scene=NAME paused=0|1 help=0|1 particles=N zoom=Z held=0|1
// last=X,Y": X,Y is the window point of the particle the mouse held last
// (-1,-1 for none).
std::string reportline(const App& app);

}  // namespace samples
