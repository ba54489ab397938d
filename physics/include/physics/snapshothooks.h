/// \file
/// What an application supplies to save and restore a world (snapshot.h):
/// names for its images and its own particle types.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "physics/api.h"

namespace platform {
class Image;
}

namespace physics {

class Verlet;

/// A particle type derived from Verlet, as a snapshot knows it: by name.
struct ParticleType {
    /// Written in the snapshot in place of the C++ type; 1 to 255 bytes.
    std::string name;
    /// The C++ type, as typeid gives it for a particle of the type.
    std::type_index type = typeid(void);
    /// A new particle of the type, not registered anywhere (std::make_shared,
    /// never Verlet::Create); the snapshot sets every Verlet field after.
    std::function<std::shared_ptr<Verlet>()> make;
    /// Appends the type's own state to the bytes; empty for a type without any.
    std::function<void(const Verlet&, std::vector<std::uint8_t>&)> save;
    /// Reads back what `save` wrote, into a particle `make` made; throws
    /// anything to refuse the bytes. Empty for a type without state.
    std::function<void(Verlet&, std::span<const std::uint8_t>)> load;
};

/// The application's particle types, by name. Plain Verlet particles need no
/// entry.
class PHYSICS_API ParticleTypes {
public:
    /// Registers `Derived`, a type without state of its own beyond Verlet's,
    /// made by std::make_shared<Derived>().
    template <class Derived>
    void add(std::string name) {
        add(ParticleType{
            std::move(name), typeid(Derived), [] { return std::make_shared<Derived>(); }, {}, {}});
    }

    /// Registers `Derived` with its own state: `make` makes one (unregistered),
    /// `save` appends its state to the bytes, `load` reads it back and throws
    /// to refuse them.
    template <class Derived>
    void add(std::string name, std::function<std::shared_ptr<Derived>()> make,
             std::function<void(const Derived&, std::vector<std::uint8_t>&)> save,
             std::function<void(Derived&, std::span<const std::uint8_t>)> load) {
        add(ParticleType{std::move(name), typeid(Derived),
                         [make] { return std::shared_ptr<Verlet>(make()); },
                         [save](const Verlet& particle, std::vector<std::uint8_t>& out) {
                             save(static_cast<const Derived&>(particle), out);
                         },
                         [load](Verlet& particle, std::span<const std::uint8_t> in) {
                             load(static_cast<Derived&>(particle), in);
                         }});
    }

    /// Registers a type described in full. Throws std::invalid_argument for a
    /// name that is empty, longer than 255 bytes or taken, for a type already
    /// registered, for Verlet itself and for a missing `make`.
    void add(ParticleType type);

    /// The entry of a C++ type, or null.
    const ParticleType* find(std::type_index type) const;
    /// The entry of a name, or null.
    const ParticleType* find(std::string_view name) const;

private:
    std::vector<ParticleType> types_;
};

/// What a snapshot needs from the application. The defaults suit a world
/// without images and without particle types of its own.
struct SnapshotHooks {
    /// The key an image is saved under. The engine never reads image files:
    /// the application names its images and finds them again by name.
    std::function<std::string(const std::shared_ptr<platform::Image>&)> imagekey;
    /// The image of a key saved by `imagekey`; null when there is none, which
    /// refuses the snapshot. Called while SnapshotReader reads, before
    /// restore() runs initphysics: an image made here takes its handle from
    /// the drawing layer's setting as it is then, so set its handle yourself.
    std::function<std::shared_ptr<platform::Image>(const std::string&)> imagefromkey;
    /// The particle types derived from Verlet that the world may hold.
    ParticleTypes particletypes;
};

}  // namespace physics
