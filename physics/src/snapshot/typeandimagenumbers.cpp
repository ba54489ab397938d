// The names that stand for what the engine cannot write itself: the
// application's particle types and its images.
#include <typeinfo>
#include <unordered_map>

#include "snapshot/decimal.h"
#include "snapshot/format.h"
#include "snapshot/hashes.h"
#include "snapshot/writing.h"

namespace physics::detail {

namespace {

// Numbers the particle types in the order met, from 1, and fills the caller's list as it goes, so
// number n stands for `types_[n - 1]`; 0 is kept for a plain Verlet, which has no entry.
class TypeNumbers {
public:
    TypeNumbers(const ParticleTypes& registered, std::vector<const ParticleType*>& types)
        : registered_(registered), types_(types) {}

    uint32_t of(const Verlet& particle, size_t record) {
        const std::type_index type = typeid(particle);
        if (type == typeid(Verlet)) return 0;
        // Few types, and runs of one type: a look along the list is enough.
        for (size_t k = 0; k < types_.size(); ++k) {
            if (types_[k]->type == type) return static_cast<uint32_t>(k + 1);
        }
        // Reached at a type's first particle; later ones match in the loop above. The pointer is
        // kept and writeparticles calls `save` through it, so the entry must stay valid until the
        // snapshot is written.
        const ParticleType* entry = registered_.find(type);
        if (entry == nullptr) {
            throw SnapshotError(sectionname(Section::particles),
                                "record " + decimal(record) + " is of type " + type.name() +
                                    ", which the hooks do not register");
        }
        types_.push_back(entry);
        return static_cast<uint32_t>(types_.size());
    }

private:
    const ParticleTypes& registered_;
    std::vector<const ParticleType*>& types_;
};

// Two lookups lead to one number: by image address, so the hook runs once for an image that many
// records share, and by key, so different images with the same key share an entry. Two images both
// keyed `ball` get number 1 if that is the first key, and `keys_` holds it once.
class KeyNumbers {
public:
    KeyNumbers(const SnapshotHooks& hooks, std::vector<std::string>& keys)
        : hooks_(hooks), keys_(keys) {}

    uint32_t of(const std::shared_ptr<platform::Image>& image, const char* holder, size_t record) {
        if (!image) return 0;
        if (const auto known = byimage_.find(image.get()); known != byimage_.end()) {
            return known->second;
        }
        if (!hooks_.imagekey) {
            throw SnapshotError(sectionname(Section::images),
                                std::string(holder) + " record " + decimal(record) +
                                    " has an image, and the hooks give no imagekey to save it by");
        }
        std::string key = hooks_.imagekey(image);
        if (key.size() > longestname) {
            throw SnapshotError(
                sectionname(Section::images),
                "a key of " + decimal(key.size()) + " bytes, more than " + decimal(longestname));
        }
        // The number one past the list's size is taken up just when the key is new; otherwise
        // `entry` carries the number given before. The text is read back from the map because
        // `key` has been moved from.
        auto [entry, added] = bykey_.emplace(std::move(key), keys_.size() + 1);
        if (added) keys_.push_back(entry->first);
        byimage_.emplace(image.get(), entry->second);
        return entry->second;
    }

private:
    const SnapshotHooks& hooks_;
    std::vector<std::string>& keys_;
    std::unordered_map<const platform::Image*, uint32_t, AddressHash> byimage_;
    std::unordered_map<std::string, uint32_t, TextHash> bykey_;
};

}  // namespace

// Runs after holdnamedrecords, so that the result has an element for every held particle and
// picture, at the record's own index.
SnapshotNames namerecords(const SnapshotWriting& writing) {
    SnapshotNames names;
    TypeNumbers types(writing.hooks.particletypes, names.types);
    KeyNumbers keys(writing.hooks, names.keys);
    const auto& particles = writing.particles.records();
    names.particletypes.resize(particles.size());
    names.particleimages.resize(particles.size());
    for (size_t i = 0; i < particles.size(); ++i) {
        names.particletypes[i] = types.of(*particles[i], i);
        names.particleimages[i] = keys.of(particles[i]->image, "particle", i);
    }
    const auto& pictures = writing.pictures.records();
    names.pictureimages.resize(pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        names.pictureimages[i] = keys.of(pictures[i]->image, "constraint image", i);
    }
    return names;
}

}  // namespace physics::detail
