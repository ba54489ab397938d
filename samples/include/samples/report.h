// A line of the program's state after each frame, for the tests that drive
// the real window from outside (samples --report).
#pragma once

#include <string>

#include "samples/app.h"
#include "samples/frameclock.h"

namespace samples {

// "frame=F scene=NAME paused=0|1 help=0|1 particles=N zoom=Z view=X,Y
// substeps=N sweep=0|1 contactpasses=N firm=0|1 solver=sequential|parallel
// threads=N parallelthreads=N fps=F saved=F held=0|1 last=X,Y top=X,Y":
// view is the engine's view offset; firm is 1 while the rain's firm settings
// are in force (scenes::firminforce), in any scene; threads is the setting
// and parallelthreads what it comes to on this machine; fps is the clock's
// frame rate; saved is the frame of the snapshot held (-1 for none); last is
// the window point of the particle the mouse held last, and top that of the
// uppermost particle the mouse can take, so that a test can press on one
// whatever the scene has done (-1,-1 for none).
std::string reportline(const App& app, const FrameClock& clock);

}  // namespace samples
