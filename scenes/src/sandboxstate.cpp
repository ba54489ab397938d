// The sandbox's own state in a snapshot of its world.
#include <physics/physics.h>

#include "kit/staterecords.h"
#include "scenes/sandbox.h"

namespace scenes::sandbox {

// The order of the puts is the format, and loadscene must read in that same order: next ID, sling,
// release link, then the arm tip and the counterweight's top, right and left. An armed sling is
// written as 0, any other state as 1.
void savescene(const Scene& scene, physics::SnapshotWriter& snapshot, StateWriter& state) {
    state.put(scene.nextid);
    state.put(static_cast<std::uint32_t>(scene.sling == Sling::armed ? 0 : 1));
    state.put(snapshot.reference(scene.releaselink));
    for (const auto& particle :
         {scene.armtip, scene.weighttop, scene.weightright, scene.weightleft})
        state.put(snapshot.reference(particle));
}

Scene loadscene(const physics::SnapshotReader& snapshot, StateReader& state) {
    Scene scene;
    scene.nextid = state.i32();
    const std::uint32_t sling = state.u32();
    // The choice below takes every number but 0 for released, so a 2 has to be turned away here or
    // it would pass as a released sling.
    if (sling > 1)
        badstate("the sling is in no state the sandbox knows (" + std::to_string(sling) + ")");
    scene.sling = sling == 0 ? Sling::armed : Sling::released;
    // Releasing removes the link and re-arming moves the four: all must be there.
    using detail::takerecord;
    scene.releaselink =
        takerecord<physics::Constraint>(snapshot, state, "the sandbox's release link");
    scene.armtip = takerecord<physics::Verlet>(snapshot, state, "the sandbox's arm tip");
    scene.weighttop =
        takerecord<physics::Verlet>(snapshot, state, "the sandbox's counterweight's top");
    scene.weightright =
        takerecord<physics::Verlet>(snapshot, state, "the sandbox's counterweight's right");
    scene.weightleft =
        takerecord<physics::Verlet>(snapshot, state, "the sandbox's counterweight's left");
    return scene;
}

}  // namespace scenes::sandbox
