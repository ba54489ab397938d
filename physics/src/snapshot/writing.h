// What SnapshotWriter gathers from the world before it writes: every record
// in its pool, the registries' capacities, the ordered lists as record
// numbers, and the names that stand for particle types and images.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "physics/ccollide.h"
#include "physics/collisionarea.h"
#include "physics/constraint.h"
#include "physics/exclusion.h"
#include "physics/physicsimage.h"
#include "physics/polyseg.h"
#include "physics/snapshot.h"
#include "physics/verlet.h"
#include "snapshot/pool.h"

namespace physics::detail {

struct SnapshotWriting {
    SnapshotHooks hooks;

    Pool<Verlet> particles;
    Pool<Constraint> constraints;
    Pool<Polyseg> segments;
    Pool<CollisionArea> areas;
    Pool<ccollide> contacts;
    Pool<PhysicsImage> pictures;
    Pool<IDexc> exclusions;

    size_t particlecapacity = 0;
    size_t constraintcapacity = 0;
    size_t solidcapacity = 0;
    size_t segmentcapacity = 0;
    size_t areacapacity = 0;
    size_t contactcapacity = 0;

    // solidconstraints, imagelist and exclusionlist, as record numbers.
    std::vector<uint32_t> solids;
    std::vector<uint32_t> listedpictures;
    std::vector<uint32_t> listedexclusions;

    bool finished = false;
};

// The particle types and image keys the records name, in the order met, and
// each record's number for them (0: a plain Verlet, no image).
struct SnapshotNames {
    std::vector<const ParticleType*> types;
    std::vector<std::string> keys;
    std::vector<uint32_t> particletypes;
    std::vector<uint32_t> particleimages;
    std::vector<uint32_t> pictureimages;
};

SnapshotNames namerecords(const SnapshotWriting& writing);

// The whole snapshot, appended to `out`.
void writesnapshot(const SnapshotWriting& writing, const SnapshotNames& names,
                   std::span<const uint8_t> applicationdata, std::vector<uint8_t>& out);

}  // namespace physics::detail
