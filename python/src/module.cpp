// The module verletworld: the engine's public API for Python.
#include <pybind11/pybind11.h>

#include "binding.h"
#include "session.h"

namespace py = pybind11;

PYBIND11_MODULE(verletworld, m) {
    m.doc() = R"(A position-based Verlet particle engine, its world as NumPy arrays and pickles.

Open the process's world with World(), build it with Particle, Constraint,
Segment and the other records, step it with World.step(), read and write it as
arrays (World.positions ...), save it as bytes or pickle it, and draw it into an
RGBA array. docs/python.md describes it all.)";
    m.attr("__version__") = VERLETWORLD_VERSION;
    // The order follows use: images come before the particles that take them, and particles before
    // the constraints that join them, so that pybind11 knows each class when it writes the
    // signatures that name it.
    verletworld::bindexceptions(m);
    verletworld::bindimages(m);
    verletworld::bindparticle(m);
    verletworld::bindconstraint(m);
    verletworld::bindsegment(m);
    verletworld::bindcollisionarea(m);
    verletworld::bindcontact(m);
    verletworld::bindconstraintimage(m);
    verletworld::bindexclusion(m);
    verletworld::bindsettings(m);
    verletworld::bindqueries(m);
    verletworld::bindgeometry(m);
    verletworld::bindworld(m);
    // Python objects the session holds go before the interpreter does.
    py::module_::import("atexit").attr("register")(py::cpp_function([] {
        verletworld::session().updateerror.reset();
        auto& pins = verletworld::session().pins;
        // Py_DECREF can run Python code, such as a __del__, which may reach the pins again. They
        // are therefore moved to a local first, and the loop walks a container that nothing else
        // can change. The clear makes the moved-from one certainly empty.
        auto released = std::move(pins);
        pins.clear();
        for (const auto& [particle, object] : released) Py_DECREF(object);
    }));
}
