// What SnapshotReader builds aside from the world, every part checked:
// the records of every kind in file order, the registries and lists made of
// them, the settings, and the application's bytes. restore() only moves it
// into place.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "physics/ccollide.h"
#include "physics/collisionarea.h"
#include "physics/constraint.h"
#include "physics/exclusion.h"
#include "physics/physicsimage.h"
#include "physics/polyseg.h"
#include "physics/snapshot.h"
#include "physics/verlet.h"
#include "sleep/sleepstate.h"
#include "snapshot/bytes.h"
#include "snapshot/worldvalues.h"

namespace physics::detail {

// Every record of a kind, a reference numbering them from 1; the registry
// holds the first `count` of them.
template <class T>
struct ReadTable {
    std::vector<std::shared_ptr<T>> records;
    Registry<T> registry;
    int32_t count = 0;
};

// The world's sleep (sleep/sleepstate.h), for every live particle and segment.
struct SleepReading {
    std::vector<ParticleRest> particles;
    std::vector<SegmentRest> segments;
    WorldRest world;
    std::vector<int32_t> wakings;
    std::vector<Mover> movers;
    int32_t nextisland = 1;
};

struct SnapshotReading {
    std::vector<std::pair<const WorldValue*, uint32_t>> values;
    std::vector<const ParticleType*> types;  // the hooks' entries, while the constructor reads
    std::vector<std::shared_ptr<platform::Image>> images;

    ReadTable<Verlet> particles;
    ReadTable<Constraint> constraints;
    Registry<Constraint> solids;
    int32_t solidcount = 0;
    ReadTable<Polyseg> segments;
    ReadTable<CollisionArea> areas;
    ReadTable<ccollide> contacts;
    ReadTable<PhysicsImage> pictures;
    std::list<std::shared_ptr<PhysicsImage>> imagelist;
    ReadTable<IDexc> exclusions;
    std::list<std::shared_ptr<IDexc>> exclusionlist;

    // The sleep section's; none from a file of version 1.
    std::optional<SleepReading> sleep;

    std::vector<uint8_t> applicationdata;
    bool restored = false;
};

// Each section's reader, given the section's own bytes.
void readsettings(ByteReader& in, const SnapshotHooks& hooks, SnapshotReading& reading);
void readtypes(ByteReader& in, const SnapshotHooks& hooks, SnapshotReading& reading);
void readimages(ByteReader& in, const SnapshotHooks& hooks, SnapshotReading& reading);
void readparticles(ByteReader& in, const SnapshotHooks& hooks, SnapshotReading& reading);
void readconstraints(ByteReader& in, const SnapshotHooks& hooks, SnapshotReading& reading);
void readsegments(ByteReader& in, const SnapshotHooks& hooks, SnapshotReading& reading);
void readareas(ByteReader& in, const SnapshotHooks& hooks, SnapshotReading& reading);
void readcontacts(ByteReader& in, const SnapshotHooks& hooks, SnapshotReading& reading);
void readpictures(ByteReader& in, const SnapshotHooks& hooks, SnapshotReading& reading);
void readexclusions(ByteReader& in, const SnapshotHooks& hooks, SnapshotReading& reading);
void readsleep(ByteReader& in, const SnapshotHooks& hooks, SnapshotReading& reading);

}  // namespace physics::detail
