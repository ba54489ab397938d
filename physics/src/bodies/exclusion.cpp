/*
 * Keeps the pairs of collision IDs that must not collide, in `exclusionlist`, and answers whether
 * a given pair is among them by a linear search.
 */
#include "physics/exclusion.h"

namespace physics {

std::shared_ptr<IDexc> IDexc::Create(int32_t id1, int32_t id2) {
    auto entry = std::make_shared<IDexc>();
    entry->id1 = id1;
    entry->id2 = id2;
    exclusionlist.push_back(entry);
    return entry;
}

int32_t IDexc::remove() {
    // Matches the entry itself, not its IDs, so a second entry for the same pair still excludes
    // it.
    exclusionlist.remove_if(
        [this](const std::shared_ptr<IDexc>& entry) { return entry.get() == this; });
    return 0;
}

std::shared_ptr<IDexc> excludeids(int32_t id1, int32_t id2) {
    return IDexc::Create(id1, id2);
}

bool idsexcluded(int32_t first, int32_t second) {
    for (const auto& entry : exclusionlist) {
        // Order does not matter: an entry (1, 2) excludes both (1, 2) and (2, 1). It also matches
        // (1, 1).
        const bool namesfirst = first == entry->id1 || first == entry->id2;
        const bool namessecond = second == entry->id1 || second == entry->id2;
        if (namesfirst && namessecond) return true;
    }
    return false;
}

}  // namespace physics
