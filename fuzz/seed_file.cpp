/*
 * Creates or overwrites one binary file with a seed's bytes. A directory that does not exist is
 * not made: the open fails, the write does nothing and the stream test reports it.
 */
#include "seed_file.h"

#include <cstdio>
#include <fstream>

namespace fuzz {

bool writeseed(const std::string& directory, const std::string& name,
               std::span<const std::uint8_t> bytes) {
    const std::string path = directory + "/" + name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s: %zu bytes\n", path.c_str(), bytes.size());
    return true;
}

}  // namespace fuzz
