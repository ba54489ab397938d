// A headless run of the sandbox as its options describe it: sandbox-run's,
// and the browser's sandbox page's when words are in its address. Both call
// these after initphysics, with a backend of the program's window size.
#pragma once

#include <string>
#include <variant>

#include "sandbox/runoptions.h"
#include "sandbox/savedrun.h"

namespace sandbox {

// The run the options start from: the saved run they load, or the sandbox's
// start-up with their gravity; then the pair search they ask for. An error
// message when the saved run cannot be read or was saved after their last frame.
std::variant<SavedRun, std::string> startrun(const Options& options);

// The run's frames after its last one up to the options' last, with their
// scripted key presses. With the options' check, an error message at the
// first frame that leaves a bad particle, the run stopped there; else an
// empty string.
std::string continuerun(SavedRun& run, const Options& options);

}  // namespace sandbox
