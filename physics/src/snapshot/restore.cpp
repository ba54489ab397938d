// SnapshotReader::restore: the world a reader built, moved into place. Every
// check was made before, so nothing here can refuse.
#include <stdexcept>

#include "physics/step.h"
#include "physics/world.h"
#include "sleep/sleepstate.h"
#include "snapshot/reading.h"
#include "world/clearworld.h"

namespace physics {

namespace {

template <class T>
void install(detail::ReadTable<T>& table, Registry<T>& registry, int32_t& count) {
    registry.swap(table.registry);
    count = table.count;
}

}  // namespace

void SnapshotReader::restore() {
    detail::SnapshotReading& reading = *state_;
    if (reading.restored) throw std::logic_error("physics::SnapshotReader::restore: called twice");
    reading.restored = true;
    // The program-start state first: counters, scratch storage (the passes'
    // grids) and step times go, and values the snapshot does not hold take
    // their start values. The old world's memory stays with the allocator,
    // for the next restore to reuse.
    detail::clearworld();
    initphysics();
    for (const auto& [value, bits] : reading.values) value->write(bits);
    install(reading.particles, verlets, verletcount);
    install(reading.constraints, constraints, constraintcount);
    solidconstraints.swap(reading.solids);
    solidcount = reading.solidcount;
    install(reading.segments, polysegs, polysegcount);
    install(reading.areas, collisionareas, collisionareacount);
    install(reading.contacts, ccollides, ccollidecount);
    imagelist.swap(reading.imagelist);
    exclusionlist.swap(reading.exclusionlist);
    if (reading.sleep) {
        detail::SleepReading& sleep = *reading.sleep;
        detail::sleepstate().install(std::move(sleep.particles), std::move(sleep.segments),
                                     std::move(sleep.world), std::move(sleep.wakings),
                                     std::move(sleep.movers), sleep.nextisland);
    } else {
        detail::sleepstate().sync();  // every particle awake, nothing kept
    }
}

}  // namespace physics
