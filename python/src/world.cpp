// World: open and close, its settings, view, contacts, exclusions, sleep,
// queries and pictures; the other parts of its binding are in files of their own.
#include "world.h"

#include <stdexcept>

#include <pybind11/stl.h>

#include <physics/physics.h>

#include "binding.h"
#include "picture.h"
#include "pythonparticle.h"
#include "queries.h"
#include "session.h"
#include "settings.h"

namespace py = pybind11;

namespace verletworld {

World::World() {
    // Waits before reading the flag, so that a step still running on another thread is over before
    // the world is judged or set up.
    waitforstep();
    if (session().open) {
        throw std::logic_error(
            "a world is already open in this process: the engine keeps one; close it "
            "(World.close()) first, or run another world in another process");
    }
    // Runs before any flag is set. If it throws, the session still counts as closed and World()
    // can be tried again.
    physics::initphysics();
    session().open = true;
    // A new world is a replaced world, so queries made before it must see a different count.
    // Opening and closing once adds 2.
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

// A second call returns at the first line, which lets the end of a with block and the destructor
// follow an explicit close() without harm.
void World::close() {
    if (!open_) return;
    // Has to stand before the wait. On the stepping thread waitforstep returns at once, and the
    // shutdown would then pull the records out from under the step that is still using them.
    requirenotstepping("World.close()");
    waitforstep();
    physics::shutdownphysics();
    open_ = false;
    session().open = false;
    session().epoch += 1;
    // Comes after the shutdown has emptied the registries. By then no particle is registered, so
    // the references held on Python objects can be given up.
    unpinremoved();
}

void World::require() const {
    // The session's flag alone is not enough. After a = World(), a.close() and b = World() the
    // session is open again, yet a must stay unusable, and only its own open_ tells the two apart.
    if (!open_) throw std::logic_error("this world is closed");
    requireworld();
}

namespace {

// Every method here starts with world.require(), which refuses a closed World and waits for a step
// on another thread before the engine's globals are written.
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
            // Both factors are converted before setzoom is entered, so a bad zoom_y leaves zoom_x
            // unchanged as well.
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
    cls.def_property_readonly(
        "solver_thread_count",
        [](const World& world) {
            world.require();
            return physics::solverthreadcount();
        },
        "The threads the parallel solver's next step runs on, as settings.threads comes to "
        "on this machine (solverthreadcount).");
    cls.def(
        "wake_all",
        [](const World& world) {
            world.require();
            physics::wakeall();
        },
        "Wakes every island now (wakeall).");
    // Assignment stores the number as given, so the caller keeps the rule in the text below: with
    // a particle 16 wide in the world, a value of 10 would be too small a distance to look for its
    // contacts.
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
    // keep_alive<0, 1> ties the World to the returned Query. Without it the World could be
    // collected while the Query is in use, and its destructor would close the world being
    // searched.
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
    // Does not call require(), since it must answer for a closed World too.
    cls.def_property_readonly(
        "closed", [](const World& world) { return !world.isopen(); }, "Whether close() has run.");
    // Returns the same object, so the name after "as" is the World that was opened. Entering one
    // that is already closed raises here, before the block runs.
    cls.def("__enter__", [](World& world) -> World& {
        world.require();
        return world;
    });
    // Takes the exception details as py::args and ignores them. It returns None, which Python
    // reads as false, so an exception from the block still propagates after the world is closed.
    cls.def("__exit__", [](World& world, const py::args&) { world.close(); });
    cls.def_property_readonly(
        "settings",
        [](const World& world) {
            world.require();
            // A new object at each read costs nothing, as Settings has no members and its
            // properties go straight to the engine's variables.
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
        // Tested first and without raising, so that a closed World can still be printed in a
        // message or a debugger.
        if (!world.isopen()) return std::string("World(closed)");
        // The three counts are read after the wait, so a step on another thread cannot change one
        // between the reads.
        waitforstep();
        return "World(particles=" + std::to_string(physics::verletcount) +
               ", constraints=" + std::to_string(physics::constraintcount) +
               ", segments=" + std::to_string(physics::polysegcount) + ")";
    });
    // Asked once, when the module is imported, and stored as a plain value on the module, so it
    // can be read with no world open.
    m.attr("can_draw") = candraw();
}

}  // namespace verletworld
