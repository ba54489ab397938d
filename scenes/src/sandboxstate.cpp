// The sandbox's own state in a snapshot of its world.
#include <physics/physics.h>

#include "scenes/sandbox.h"

namespace scenes::sandbox {

namespace {

template <class Record>
std::shared_ptr<Record> present(std::shared_ptr<Record> record, const char* what) {
    if (!record) badstate(std::string("the sandbox's ") + what + " is missing");
    return record;
}

}  // namespace

void savescene(const Scene& scene, physics::SnapshotWriter& snapshot, StateWriter& state) {
    state.put(scene.nextid);
    state.put(static_cast<std::uint32_t>(scene.sling == Sling::armed ? 0 : 1));
    state.put(snapshot.reference(scene.releaselink));
    for (const auto& particle : {scene.armtip, scene.weighttop, scene.weightright, scene.weightleft})
        state.put(snapshot.reference(particle));
}

Scene loadscene(const physics::SnapshotReader& snapshot, StateReader& state) {
    Scene scene;
    scene.nextid = state.i32();
    const std::uint32_t sling = state.u32();
    if (sling > 1) badstate("the sling is in no state the sandbox knows (" + std::to_string(sling) + ")");
    scene.sling = sling == 0 ? Sling::armed : Sling::released;
    // Releasing removes the link and re-arming moves the four: all must be there.
    scene.releaselink = present(snapshot.constraint(state.u32()), "release link");
    scene.armtip = present(snapshot.particle(state.u32()), "arm tip");
    scene.weighttop = present(snapshot.particle(state.u32()), "counterweight's top");
    scene.weightright = present(snapshot.particle(state.u32()), "counterweight's right");
    scene.weightleft = present(snapshot.particle(state.u32()), "counterweight's left");
    return scene;
}

}  // namespace scenes::sandbox
