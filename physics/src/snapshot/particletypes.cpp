/*
 * Keeps the table of particle types an application adds to Verlet, and looks them up by C++ type
 * or by name. Every check in add comes before the entry is stored, so a refused type leaves the
 * table as it was, and both names and types stay unique.
 */
#include <algorithm>
#include <stdexcept>

#include "physics/snapshothooks.h"
#include "physics/verlet.h"

namespace physics {

namespace {

constexpr size_t longesttypename = 255;

}  // namespace

void ParticleTypes::add(ParticleType type) {
    const std::string refused = "physics::ParticleTypes::add: ";
    if (type.name.empty() || type.name.size() > longesttypename) {
        throw std::invalid_argument(refused + "a type's name takes 1 to 255 bytes");
    }
    // Plain Verlet has the reserved number 0 in a snapshot, outside the type table.
    if (type.type == typeid(Verlet)) {
        throw std::invalid_argument(refused + "Verlet itself needs no entry");
    }
    if (!type.make) throw std::invalid_argument(refused + "'" + type.name + "' has no make");
    if (find(type.name) != nullptr) {
        throw std::invalid_argument(refused + "the name '" + type.name + "' is taken");
    }
    if (find(type.type) != nullptr) {
        throw std::invalid_argument(refused + "the type of '" + type.name +
                                    "' is registered already");
    }
    types_.push_back(std::move(type));
}

const ParticleType* ParticleTypes::find(std::type_index type) const {
    const auto found = std::find_if(types_.begin(), types_.end(),
                                    [&](const ParticleType& entry) { return entry.type == type; });
    // Points at the stored entry itself, not at a copy; null when there is none.
    return found == types_.end() ? nullptr : &*found;
}

const ParticleType* ParticleTypes::find(std::string_view name) const {
    const auto found = std::find_if(types_.begin(), types_.end(),
                                    [&](const ParticleType& entry) { return entry.name == name; });
    return found == types_.end() ? nullptr : &*found;
}

}  // namespace physics
