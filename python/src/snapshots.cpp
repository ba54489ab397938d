/*
 * Turns the open world into snapshot bytes and back, adding what the engine cannot write itself:
 * image pixels and the state of particles of Python classes. Saving pickles each pinned object
 * first and lets hooks hand those bytes to the engine's writer. Restoring reads the bytes
 * completely into new records, twice if there are images, and replaces the world only after that.
 * The pins are then brought in line with the new world.
 */
#include "snapshots.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include <pybind11/pybind11.h>

#include <physics/snapshot.h>
#include <physics/verlet.h>

#include "imagetable.h"
#include "particlestate.h"
#include "pythonparticle.h"
#include "session.h"

namespace py = pybind11;
using physics::Verlet;

namespace verletworld {

namespace {

// The name a snapshot gives particles of Python classes.
constexpr const char* pythontypename = "verletworld python particle";

// The particles of Python classes a reading made, and their objects.
struct Adoptions {
    // Keyed by address, because the load hook receives only a reference to the particle and needs
    // the shared pointer that the make hook created for it.
    std::unordered_map<const Verlet*, std::shared_ptr<PythonParticle>> made;
    std::vector<py::object> objects;
};

physics::ParticleType pythontype(
    std::function<void(const Verlet&, std::vector<std::uint8_t>&)> save,
    std::function<void(Verlet&, std::span<const std::uint8_t>)> load,
    std::function<std::shared_ptr<Verlet>()> make) {
    // The order differs from this function's parameters: make comes first here, then save and
    // load.
    return {pythontypename, typeid(PythonParticle), std::move(make), std::move(save),
            std::move(load)};
}

// Hooks that read particles of Python classes into `adoptions` by `states`
// and images through `image`.
physics::SnapshotHooks readinghooks(
    Adoptions& adoptions, const ParticleStates& states,
    std::function<std::shared_ptr<platform::Image>(const std::string&)> image) {
    // The hooks capture adoptions and states by reference, so both must outlive every reader that
    // uses these hooks.
    physics::SnapshotHooks hooks;
    hooks.imagefromkey = std::move(image);
    hooks.particletypes.add(pythontype(
        {},
        [&adoptions, &states](Verlet& particle, std::span<const std::uint8_t> bytes) {
            if (bytes.empty()) return;  // saved without its object (docs/python.md)
            // Unpickling can run Python code, so a failure may be a Python exception or one from
            // C++. Both derive from std::exception and leave as the one SnapshotError callers
            // expect.
            try {
                adoptions.objects.push_back(states.read(std::string(bytes.begin(), bytes.end()),
                                                        adoptions.made.at(&particle)));
            } catch (const std::exception& error) {
                throw physics::SnapshotError("python particles", error.what());
            }
        },
        [&adoptions] {
            auto particle = std::make_shared<PythonParticle>();
            adoptions.made.emplace(particle.get(), particle);
            return std::shared_ptr<Verlet>(particle);
        }));
    return hooks;
}

}  // namespace

std::vector<std::uint8_t> saveworld() {
    const ParticleStates states;
    // Pickling is finished before the writer is built, so an attribute that cannot be pickled
    // raises before any snapshot is begun.
    std::unordered_map<const Verlet*, std::string> pickled;
    for (const auto& [particle, object] : session().pins) {
        pickled.emplace(particle, states.save(object));
    }
    const ImageTable images = ImageTable::ofworld();
    physics::SnapshotHooks hooks;
    hooks.imagekey = [&images](const std::shared_ptr<platform::Image>& image) {
        return images.key(*image);
    };
    hooks.particletypes.add(pythontype(
        [&pickled](const Verlet& particle, std::vector<std::uint8_t>& out) {
            const auto found = pickled.find(&particle);
            // A particle without a pinned object adds no bytes, and the load hook takes an empty
            // span as exactly that case.
            if (found != pickled.end())
                out.insert(out.end(), found->second.begin(), found->second.end());
        },
        [](Verlet&, std::span<const std::uint8_t>) {},
        [] { return std::make_shared<PythonParticle>(); }));
    physics::SnapshotWriter writer(hooks);
    // The encoded images become the application data that restoreworld decodes.
    return writer.finish(images.encode());
}

void restoreworld(std::span<const std::uint8_t> bytes) {
    // The images' pixels are in the application data, which a reader gives
    // only once it has read every image key: a first reading stands a
    // placeholder in for each, and only a world with images is read again.
    bool hasimages = false;
    // One RGBA pixel needs 1 * 1 * 4 = 4 bytes. The same placeholder serves every key.
    const auto placeholder = std::make_shared<platform::Image>(1, 1, std::vector<std::uint8_t>(4));
    const ParticleStates states;
    Adoptions first;
    const physics::SnapshotHooks firsthooks = readinghooks(first, states, [&](const std::string&) {
        hasimages = true;
        return placeholder;
    });
    auto reader = std::make_unique<physics::SnapshotReader>(bytes, firsthooks);
    Adoptions second;
    ImageTable images;
    physics::SnapshotHooks secondhooks;
    // Follows the reading whose particles will enter the world. After a second reading the objects
    // in first belong to discarded particles and must not be pinned.
    Adoptions* adopted = &first;
    if (hasimages) {
        images = ImageTable::decode(reader->applicationdata());
        secondhooks = readinghooks(second, states,
                                   [&images](const std::string& key) { return images.find(key); });
        reader = std::make_unique<physics::SnapshotReader>(bytes, secondhooks);
        adopted = &second;
    }
    // The first change to the open world: reading, unpickling and image decoding are behind it, so
    // a failure in any of them leaves the old world as it was.
    reader->restore();
    session().epoch += 1;
    // Drops the old world's pins before new ones are added.
    unpinremoved();
    for (const py::object& object : adopted->objects) {
        const Verlet& particle = object.cast<const Verlet&>();
        // An object whose particle is not registered gets no pin and lives only as long as
        // something else refers to it.
        if (registered(particle)) pin(particle, object);
    }
}

}  // namespace verletworld
