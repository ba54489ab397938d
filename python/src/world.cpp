// World: open and close, the step and its passes, the registries as
// sequences, the arrays, snapshots and pickling, sleep, and pictures.
#include "world.h"

#include <stdexcept>
#include <utility>

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <physics/physics.h>

#include "arrays.h"
#include "binding.h"
#include "picture.h"
#include "pythonparticle.h"
#include "queries.h"
#include "registries.h"
#include "session.h"
#include "settings.h"
#include "snapshots.h"

namespace py = pybind11;

namespace verletworld {

World::World() {
    waitforstep();
    if (session().open) {
        throw std::logic_error(
            "a world is already open in this process: the engine keeps one; close it "
            "(World.close()) first, or run another world in another process");
    }
    physics::initphysics();
    session().open = true;
    session().epoch += 1;
    open_ = true;
}

World::~World() {
    // close() refuses only inside a step, where the World is in use and so
    // never collected; the catch keeps a destructor from throwing all the same.
    try {
        close();
    } catch (const std::exception&) {
    }
}

void World::close() {
    if (!open_) return;
    requirenotstepping("World.close()");
    waitforstep();
    physics::shutdownphysics();
    open_ = false;
    session().open = false;
    session().epoch += 1;
    unpinremoved();
}

void World::require() const {
    if (!open_) throw std::logic_error("this world is closed");
    requireworld();
}

namespace {

using WorldClass = py::class_<World>;

// The bytes of any buffer of bytes: bytes, bytearray, memoryview, a uint8 array.
std::vector<std::uint8_t> bytesof(const py::buffer& data) {
    const py::buffer_info info = data.request();
    if (info.itemsize != 1 || info.ndim != 1 || (info.ndim == 1 && info.strides[0] != 1)) {
        throw py::type_error("a snapshot is bytes, or a contiguous buffer of bytes");
    }
    const auto* begin = static_cast<const std::uint8_t*>(info.ptr);
    return std::vector<std::uint8_t>(begin, begin + info.size);
}

py::bytes tobytes(const std::vector<std::uint8_t>& bytes) {
    return py::bytes(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void restore(World& world, const py::buffer& data) {
    world.require();
    requirenotstepping("World.restore()");
    const std::vector<std::uint8_t> bytes = bytesof(data);
    restoreworld(bytes);
}

std::unique_ptr<World> load(const py::buffer& data) {
    auto world = std::make_unique<World>();
    restore(*world, data);  // a refused snapshot closes the world again
    return world;
}

// A pass or a whole step: run with the step lock, keeping the GIL only for
// particles of Python classes.
template <class Pass>
void runpass(const World& world, Pass pass) {
    world.require();
    stepwith(anypinned(), pass);
}

void bindregistries(py::module_& m, WorldClass& cls) {
    using physics::Constraint;
    bindsequence<RegistryView<physics::Verlet>>(m, "ParticleRegistry",
                                                "World.particles: every registered particle.");
    bindsequence<RegistryView<Constraint>>(m, "ConstraintRegistry",
                                           "World.constraints or World.solid_constraints.");
    bindsequence<RegistryView<physics::Polyseg>>(m, "SegmentRegistry", "World.segments.");
    bindsequence<RegistryView<physics::CollisionArea>>(m, "CollisionAreaRegistry",
                                                       "World.collision_areas.");
    bindsequence<RegistryView<physics::ccollide>>(m, "ContactRegistry", "World.contacts.");
    bindsequence<ListView<physics::PhysicsImage>>(m, "ConstraintImageList",
                                                  "World.constraint_images, in drawing order.");
    bindsequence<ListView<physics::IDexc>>(m, "ExclusionList", "World.exclusions.");

    const auto view = [&cls](const char* name, auto make, const char* doc) {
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
    view(
        "constraint_images", [] { return ListView<physics::PhysicsImage>{&physics::imagelist}; },
        "Every listed constraint image, in drawing order (imagelist).");
    view(
        "exclusions", [] { return ListView<physics::IDexc>{&physics::exclusionlist}; },
        "Every exclusion entry (exclusionlist).");
}

void bindarrays(WorldClass& cls) {
    const auto array = [&cls](const char* name, auto read, auto write, const char* doc) {
        cls.def_property(
            name,
            [read](const World& world) {
                world.require();
                return read();
            },
            [write](const World& world, const py::handle& values) {
                world.require();
                write(values);
            },
            doc);
    };
    array("positions", readpositions, writepositions,
          "(n, 2) float32: every particle's x and y, in registry order. Assigning an array\n"
          "of that shape sets them.");
    array("previous_positions", readpreviouspositions, writepreviouspositions,
          "(n, 2) float32: every particle's previous_x and previous_y.");
    array("velocities", readvelocities, writevelocities,
          "(n, 2) float32: every particle's velocity, x - previous_x and y - previous_y.\n"
          "Assigning sets each as set_velocity does.");
    array("radii", readradii, writeradii, "(n,) float32: every particle's radius.");
    array("masses", readmasses, writemasses, "(n,) float32: every particle's mass.");
    array("ids", readids, writeids, "(n,) int32: every particle's collision ID.");
    array("constraint_ends", readconstraintends, writeconstraintends,
          "(m, 2) int32: the positions in particles of every constraint's v1 and v2, -1 for\n"
          "an end that is None or not registered. Assigning sets them, -1 as None.");
    array("segment_ends", readsegmentends, writesegmentends,
          "(k, 2, 2) float32: every segment's ends, [[x1, y1], [x2, y2]]. Assigning moves\n"
          "each as reposition does.");
}

void bindstepping(WorldClass& cls) {
    cls.def(
        "step",
        [](const World& world, int32_t steps) {
            runpass(world, [steps] { physics::stepphysics(steps); });
        },
        py::arg("steps") = 1,
        "Runs whole steps (stepphysics); none for 0 or less. The GIL is released while it\n"
        "runs, unless a particle of a Python class is registered. An exception a\n"
        "particle's update raised comes out once the steps are done.");
    cls.def(
        "update_particles",
        [](const World& world) { runpass(world, [] { physics::updateverlets(); }); },
        "The step's first pass alone: integration and the particle pass (updateverlets).");
    cls.def(
        "relax_constraints",
        [](const World& world) { runpass(world, [] { physics::relaxconstraints(); }); },
        "The step's second pass alone (relaxconstraints).");
    cls.def(
        "collide_segments",
        [](const World& world) { runpass(world, [] { physics::collidepolysegs(); }); },
        "The step's third pass alone (collidepolysegs).");
    py::class_<physics::StepProfile>(cls, "StepTimes",
                                     "Where the last step() spent its time, pass by pass, in "
                                     "wall-clock milliseconds.")
        .def_readonly("particles", &physics::StepProfile::particles,
                      "Integration and the particle pass.")
        .def_readonly("constraints", &physics::StepProfile::constraints, "The relaxation.")
        .def_readonly("segments", &physics::StepProfile::segments, "The segment pass.")
        .def_readonly("sleep", &physics::StepProfile::sleep, "Waking and putting islands to sleep.")
        .def("__repr__", [](const physics::StepProfile& t) {
            return py::str("StepTimes(particles={!r}, constraints={!r}, segments={!r}, sleep={!r})")
                .format(t.particles, t.constraints, t.segments, t.sleep);
        });
    cls.def_property_readonly(
        "step_times",
        [](const World& world) {
            world.require();
            return physics::steptimes;
        },
        "The time the last step() spent in each pass (steptimes).");
}

void bindview(WorldClass& cls) {
    cls.def(
        "set_bounds",
        [](const World& world, int32_t x, int32_t y, int32_t w, int32_t h) {
            world.require();
            physics::setbounds(x, y, w, h);
        },
        py::arg("x"), py::arg("y"), py::arg("w"), py::arg("h"),
        "Sets the world bounds to the box at (x, y), w by h (setbounds).");
    cls.def(
        "set_active_area",
        [](const World& world, int32_t x, int32_t y, int32_t w, int32_t h) {
            world.require();
            physics::setactivearea(x, y, w, h);
        },
        py::arg("x"), py::arg("y"), py::arg("w"), py::arg("h"),
        "Sets the active area to the box at (x, y), w by h (setactivearea).");
    cls.def(
        "set_zoom",
        [](const World& world, double x, double y) {
            world.require();
            physics::setzoom(tofloat(x, "zoom_x"), tofloat(y, "zoom_y"));
        },
        py::arg("zoom_x"), py::arg("zoom_y"),
        "Sets the zoom factors, keeping the zoom centre (setzoom).");
    cls.def(
        "scroll_view",
        [](const World& world, double dx, double dy) {
            world.require();
            physics::scrollview(tofloat(dx, "dx"), tofloat(dy, "dy"));
        },
        py::arg("dx"), py::arg("dy"), "Moves the view offset by (dx, dy) (scrollview).");
    cls.def(
        "set_view",
        [](const World& world, double x, double y) {
            world.require();
            physics::setview(tofloat(x, "x"), tofloat(y, "y"));
        },
        py::arg("x"), py::arg("y"), "Sets the view offset (setview).");
    cls.def(
        "reset_world",
        [](const World& world) {
            world.require();
            physics::resetworld();
        },
        "Fits the world to the drawing window (resetworld); with none, to 0 by 0.");
}

void bindothers(WorldClass& cls) {
    cls.def(
        "exclude_ids",
        [](const World& world, int32_t id1, int32_t id2) {
            world.require();
            return physics::excludeids(id1, id2);
        },
        py::arg("id1"), py::arg("id2"), "The same as Exclusion(id1, id2) (excludeids).");
    cls.def(
        "ids_excluded",
        [](const World& world, int32_t first, int32_t second) {
            world.require();
            return physics::idsexcluded(first, second);
        },
        py::arg("first"), py::arg("second"),
        "Whether an entry of exclusions names both IDs (idsexcluded).");
    cls.def(
        "update_contacts",
        [](const World& world) {
            world.require();
            physics::ccollide::update();
        },
        "Moves every particle a contact record names to its recorded position, then clears\n"
        "them (ccollide::update).");
    cls.def(
        "clear_contacts",
        [](const World& world) {
            world.require();
            physics::ccollide::clear();
        },
        "Drops every contact record (ccollide::clear).");
    cls.def_property_readonly(
        "sleeping_particles",
        [](const World& world) {
            world.require();
            return physics::sleepingparticles();
        },
        "How many registered particles sleep now (sleepingparticles).");
    cls.def(
        "wake_all",
        [](const World& world) {
            world.require();
            physics::wakeall();
        },
        "Wakes every island now (wakeall).");
    cls.def_property(
        "max_diameter",
        [](const World& world) {
            world.require();
            return physics::maxdiameter;
        },
        [](const World& world, int32_t value) {
            world.require();
            physics::maxdiameter = value;
        },
        "At least every particle's diameter at its creation: the distance within which the\n"
        "collision passes look for contacts (maxdiameter).");
    cls.def(
        "draw",
        [](const World& world, int32_t width, int32_t height) {
            world.require();
            return drawworld(width, height);
        },
        py::arg("width"), py::arg("height"),
        "The world drawn by the engine's own passes (drawphysics) on a black window of\n"
        "width by height pixels: an RGBA uint8 array of shape (height, width, 4). Needs no\n"
        "display; verletworld.can_draw says whether this build draws.");
}

void bindquery(WorldClass& cls) {
    cls.def(
        "query",
        [](const World& world, physics::Broadphase search) {
            world.require();
            return makequery(search);
        },
        py::arg("search") = physics::Broadphase::grid, py::keep_alive<0, 1>(),
        "A Query of the world as it stands, searched by a grid (or Broadphase.direct: the\n"
        "plain scan, its reference).");
}

void bindsnapshots(WorldClass& cls) {
    cls.def(
        "save",
        [](const World& world) {
            world.require();
            requirenotstepping("World.save()");
            return tobytes(saveworld());
        },
        "The whole world as bytes, its images and the classes of its Python particles with\n"
        "it; World.load or restore brings it back to the bit.");
    cls.def("restore", &restore, py::arg("data"),
            "Replaces this world with the one saved in data; SnapshotError, the world as it\n"
            "was, for bytes it would not restore exactly.");
    cls.def_static("load", &load, py::arg("data"),
                   "Opens a world from saved bytes (no other may be open in the process).");
    cls.def(py::pickle(
        [](const World& world) {
            world.require();
            return tobytes(saveworld());
        },
        [](const py::bytes& data) { return load(data); }));
}

}  // namespace

void bindworld(py::module_& m) {
    WorldClass cls(m, "World", R"(The engine's world; a process holds one at a time.

World() opens it (initphysics), empty, every setting at its start value, and
close() or the end of a with block empties it again (shutdownphysics); so does
the World's garbage collection. While one is open another cannot be: a second
world is a second process. A world pickles as its snapshot's bytes, so it
travels to another process, where unpickling opens it.)");
    cls.def(py::init<>());
    cls.def("close", &World::close,
            "Empties the world and puts every setting back (shutdownphysics).");
    cls.def_property_readonly(
        "closed", [](const World& world) { return !world.isopen(); }, "Whether close() has run.");
    cls.def("__enter__", [](World& world) -> World& {
        world.require();
        return world;
    });
    cls.def("__exit__", [](World& world, const py::args&) { world.close(); });
    cls.def_property_readonly(
        "settings",
        [](const World& world) {
            world.require();
            return Settings();
        },
        py::keep_alive<0, 1>(), "Every setting of the world.");
    bindregistries(m, cls);
    bindarrays(cls);
    bindstepping(cls);
    bindview(cls);
    bindothers(cls);
    bindquery(cls);
    bindsnapshots(cls);
    cls.def("__repr__", [](const World& world) {
        if (!world.isopen()) return std::string("World(closed)");
        waitforstep();
        return "World(particles=" + std::to_string(physics::verletcount) +
               ", constraints=" + std::to_string(physics::constraintcount) +
               ", segments=" + std::to_string(physics::polysegcount) + ")";
    });
    m.attr("can_draw") = candraw();
}

}  // namespace verletworld
