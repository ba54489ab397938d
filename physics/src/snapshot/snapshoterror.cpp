/*
 * Joins section and problem into the message and keeps the section.
 */
#include "physics/snapshot.h"

namespace physics {

SnapshotError::SnapshotError(const std::string& section, const std::string& problem)
    : std::runtime_error(section + ": " + problem), section_(section) {}

}  // namespace physics
