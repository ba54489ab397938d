// The threads of this process now, from the kernel's list of them: how the
// tests see which threads the engine starts and ends.
#pragma once

#include <cstdint>
#include <filesystem>

inline int32_t processthreads() {
    int32_t count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/task")) {
        ++count;
    }
    return count;
}
