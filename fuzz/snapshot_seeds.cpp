// physics-snapshot-seeds DIRECTORY: writes the snapshot fuzzer's seed
// corpus, one valid snapshot per file. The committed corpus in
// fuzz/snapshot-corpus is its output; run it again when the format changes.
#include <cstdio>
#include <fstream>
#include <string>

#include "snapshot_worlds.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: physics-snapshot-seeds DIRECTORY\n");
        return 2;
    }
    const fuzz::SnapshotHooksForFuzzing fuzzing;
    for (const auto& [name, bytes] : fuzz::seedsnapshots(fuzzing)) {
        const std::string path = std::string(argv[1]) + "/" + name;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s: %zu bytes\n", path.c_str(), bytes.size());
    }
    return 0;
}
