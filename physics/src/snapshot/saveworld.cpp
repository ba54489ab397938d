// The snapshot calls for an application without state of its own.
#include "physics/snapshot.h"

namespace physics {

std::vector<uint8_t> saveworld(const SnapshotHooks& hooks) {
    return SnapshotWriter(hooks).finish();
}

void restoreworld(std::span<const uint8_t> bytes, const SnapshotHooks& hooks) {
    SnapshotReader(bytes, hooks).restore();
}

}  // namespace physics
