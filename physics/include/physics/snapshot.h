/// \file
/// World snapshots: the whole engine state as bytes, and back, to the bit.
/// docs/snapshot-format.md describes the bytes.
///
/// A snapshot holds every registry and list with every record's fields,
/// every setting, `maxdiameter` and the last intersection, so that a
/// restored world steps and draws exactly as the saved one would have.
/// Records shared by several registries or records come back shared; records
/// out of their registry but still named come back too, still named.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "physics/api.h"
#include "physics/snapshothooks.h"

namespace physics {

class Verlet;
class Constraint;
class Polyseg;
class CollisionArea;
class ccollide;
class PhysicsImage;
class IDexc;

namespace detail {
struct SnapshotWriting;
struct SnapshotReading;
}  // namespace detail

/// A snapshot that cannot be saved or restored: which part of it, and what
/// was wrong. what() reads "section: problem".
class PHYSICS_API SnapshotError : public std::runtime_error {
public:
    /// `section` names the part of the snapshot ("particles", "checksum"...).
    SnapshotError(const std::string& section, const std::string& problem);
    /// The part of the snapshot the problem is in.
    const std::string& section() const { return section_; }

private:
    std::string section_;
};

/// A reference to a record in a snapshot that names no record.
inline constexpr std::uint32_t nullreference = 0;

/// Saves the world together with the application's own state. Construct it,
/// take references to the records the application's state names, then call
/// finish() with that state as bytes that hold the references. The world must
/// not change in between.
class PHYSICS_API SnapshotWriter {
public:
    /// Takes in the world's registries and lists. Throws SnapshotError when
    /// they are not as the engine keeps them (a null or misplaced entry).
    explicit SnapshotWriter(const SnapshotHooks& hooks = {});
    ~SnapshotWriter();
    SnapshotWriter(const SnapshotWriter&) = delete;
    SnapshotWriter& operator=(const SnapshotWriter&) = delete;

    /// A number that SnapshotReader::particle turns back into the particle, or
    /// nullreference for null. A record no longer registered is saved too.
    std::uint32_t reference(const std::shared_ptr<Verlet>& particle);
    /// As for a particle; SnapshotReader::constraint reads it.
    std::uint32_t reference(const std::shared_ptr<Constraint>& constraint);
    /// As for a particle; SnapshotReader::polyseg reads it.
    std::uint32_t reference(const std::shared_ptr<Polyseg>& segment);
    /// As for a particle; SnapshotReader::collisionarea reads it.
    std::uint32_t reference(const std::shared_ptr<CollisionArea>& area);
    /// As for a particle; SnapshotReader::contact reads it.
    std::uint32_t reference(const std::shared_ptr<ccollide>& contact);
    /// As for a particle; SnapshotReader::physicsimage reads it.
    std::uint32_t reference(const std::shared_ptr<PhysicsImage>& picture);
    /// As for a particle; SnapshotReader::exclusion reads it.
    std::uint32_t reference(const std::shared_ptr<IDexc>& exclusion);

    /// The snapshot, `applicationdata` stored in it as given. Throws
    /// SnapshotError for a particle of a type the hooks do not register, an
    /// image without a key, a setting that is not a number, or a world changed
    /// since construction. Call it once.
    std::vector<std::uint8_t> finish(std::span<const std::uint8_t> applicationdata = {});

private:
    std::unique_ptr<detail::SnapshotWriting> state_;
};

/// Restores a world in two stages: the constructor reads and checks the
/// whole snapshot and builds its records aside, leaving the world alone;
/// restore() then puts them in place of the world and cannot fail. In
/// between the application reads its own state and resolves its references.
class PHYSICS_API SnapshotReader {
public:
    /// Reads, checks and builds everything. Throws SnapshotError naming the
    /// section and the fault for any snapshot it would not restore exactly;
    /// the world is untouched either way.
    SnapshotReader(std::span<const std::uint8_t> bytes, const SnapshotHooks& hooks = {});
    ~SnapshotReader();
    SnapshotReader(const SnapshotReader&) = delete;
    SnapshotReader& operator=(const SnapshotReader&) = delete;

    /// The application's state, as given to SnapshotWriter::finish.
    std::span<const std::uint8_t> applicationdata() const;

    /// The particle a reference names; null for nullreference. The references
    /// below throw SnapshotError for a number the snapshot does not hold.
    std::shared_ptr<Verlet> particle(std::uint32_t reference) const;
    /// The constraint a reference names; null for nullreference.
    std::shared_ptr<Constraint> constraint(std::uint32_t reference) const;
    /// The segment a reference names; null for nullreference.
    std::shared_ptr<Polyseg> polyseg(std::uint32_t reference) const;
    /// The collision area a reference names; null for nullreference.
    std::shared_ptr<CollisionArea> collisionarea(std::uint32_t reference) const;
    /// The contact record a reference names; null for nullreference.
    std::shared_ptr<ccollide> contact(std::uint32_t reference) const;
    /// The constraint image a reference names; null for nullreference.
    std::shared_ptr<PhysicsImage> physicsimage(std::uint32_t reference) const;
    /// The exclusion entry a reference names; null for nullreference.
    std::shared_ptr<IDexc> exclusion(std::uint32_t reference) const;

    /// Replaces the world with the snapshot's: shutdownphysics, initphysics,
    /// then every registry, list and setting as saved. The passes' scratch
    /// storage starts afresh. Call it once; a second call throws
    /// std::logic_error.
    void restore();

private:
    std::unique_ptr<detail::SnapshotReading> state_;
};

/// The world as a snapshot, for an application without state of its own.
PHYSICS_API std::vector<std::uint8_t> saveworld(const SnapshotHooks& hooks = {});

/// Replaces the world with a snapshot's (SnapshotReader). Throws
/// SnapshotError, the world untouched, for one it would not restore exactly.
PHYSICS_API void restoreworld(std::span<const std::uint8_t> bytes, const SnapshotHooks& hooks = {});

}  // namespace physics
