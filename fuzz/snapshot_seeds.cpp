// physics-snapshot-seeds DIRECTORY: writes the snapshot fuzzer's seed
// corpus, one valid snapshot per file. The committed corpus in
// fuzz/snapshot-corpus is its output; run it again when the format changes.
#include <cstdio>

#include "seed_file.h"
#include "snapshot_worlds.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: physics-snapshot-seeds DIRECTORY\n");
        return 2;
    }
    const fuzz::SnapshotHooksForFuzzing fuzzing;
    for (const auto& [name, bytes] : fuzz::seedsnapshots(fuzzing)) {
        if (!fuzz::writeseed(argv[1], name, bytes)) return 1;
    }
    return 0;
}
