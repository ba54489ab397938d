// World's registries and lists as sequences of their records.
#include "registries.h"

#include <physics/physics.h>

#include "session.h"
#include "world.h"

namespace py = pybind11;

namespace verletworld {

// Works in two halves: first the sequence types are registered with the module, then World gets a
// property for each registry or list that returns one of them. A property whose view type was not
// registered would raise TypeError when read, so a new one needs its line in both halves.
void bindregistries(py::module_& m, WorldClass& cls) {
    using physics::Constraint;
    bindsequence<RegistryView<physics::Verlet>>(m, "ParticleRegistry",
                                                "World.particles: every registered particle.");
    // One type serves both constraint properties, since both are views of Constraint records.
    bindsequence<RegistryView<Constraint>>(m, "ConstraintRegistry",
                                           "World.constraints or World.solid_constraints.");
    bindsequence<RegistryView<physics::Polyseg>>(m, "SegmentRegistry", "World.segments.");
    bindsequence<RegistryView<physics::CollisionArea>>(m, "CollisionAreaRegistry",
                                                       "World.collision_areas.");
    bindsequence<RegistryView<physics::ccollide>>(m, "ContactRegistry", "World.contacts.");
    bindsequence<ListView<physics::PhysicsImage>>(m, "ConstraintImageList",
                                                  "World.constraint_images, in drawing order.");
    bindsequence<ListView<physics::IDexc>>(m, "ExclusionList", "World.exclusions.");

    // Defines one property. make is copied into the getter, which outlives this function, while
    // cls is captured by reference because it is used only during the call.
    const auto view = [&cls](const char* name, auto make, const char* doc) {
        // The getter makes a new view at each read, once the world is known to be open.
        // keep_alive<0, 1> ties the World to the returned view, so the World object lives at least
        // as long as a view Python still holds.
        cls.def_property_readonly(
            name,
            [make](const World& world) {
                world.require();
                return make();
            },
            py::keep_alive<0, 1>(), doc);
    };
    using physics::Registry;
    view(
        "particles",
        [] {
            // The view holds the addresses of the registry and its count, not copies, so the two
            // must be a matching pair.
            return RegistryView<physics::Verlet>{&physics::verlets, &physics::verletcount};
        },
        "Every registered particle, in registry order (verlets).");
    view(
        "constraints",
        [] {
            return RegistryView<Constraint>{&physics::constraints, &physics::constraintcount};
        },
        "Every live constraint (constraints).");
    view(
        "solid_constraints",
        [] {
            // Has its own vector and count, so its length is independent of that of constraints.
            return RegistryView<Constraint>{&physics::solidconstraints, &physics::solidcount};
        },
        "Every constraint ever made solid, in creation order (solidconstraints).");
    view(
        "segments",
        [] {
            return RegistryView<physics::Polyseg>{&physics::polysegs, &physics::polysegcount};
        },
        "Every live segment (polysegs).");
    view(
        "collision_areas",
        [] {
            return RegistryView<physics::CollisionArea>{&physics::collisionareas,
                                                        &physics::collisionareacount};
        },
        "Every live collision area (collisionareas).");
    view(
        "contacts",
        [] {
            return RegistryView<physics::ccollide>{&physics::ccollides, &physics::ccollidecount};
        },
        "Every contact record waiting for update_contacts (ccollides).");
    // A list is passed without a count beside it, unlike the registries above.
    view(
        "constraint_images", [] { return ListView<physics::PhysicsImage>{&physics::imagelist}; },
        "Every listed constraint image, in drawing order (imagelist).");
    view(
        "exclusions", [] { return ListView<physics::IDexc>{&physics::exclusionlist}; },
        "Every exclusion entry (exclusionlist).");
}

}  // namespace verletworld
