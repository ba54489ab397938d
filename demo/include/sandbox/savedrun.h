// A run saved after some frame: the world's snapshot, with the runner's own
// state in it: the frame reached, the random source and the sandbox's scene.
#pragma once

#include <string>
#include <variant>

#include <scenes/sandbox.h>

namespace sandbox {

struct SavedRun {
    int frame = 0;  // the last frame run before the save
    scenes::sandbox::Scene scene;
};

// Writes the run to `path`, whole or not at all. Returns an error message, or
// an empty string.
std::string saverun(const std::string& path, const SavedRun& run);

// Reads the run at `path` and, when every byte of it is sound, replaces the
// world and the random source with its own. Otherwise returns the error, the
// world untouched.
std::variant<SavedRun, std::string> loadrun(const std::string& path);

}  // namespace sandbox
