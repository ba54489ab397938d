#include "particlestate.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include <physics/snapshot.h>

#include "session.h"

namespace py = pybind11;

namespace verletworld {

namespace {

// The builtins pickle names for plain attribute values; each makes a value
// of its own type from the values given it, and nothing else.
constexpr std::array<std::string_view, 3> plainbuiltins = {"complex", "range", "slice"};

// Whether `found` is a class derived from Particle, not Particle itself.
bool particleclass(py::handle found) {
    const py::handle base = py::type::of<physics::Verlet>();
    return found.ptr() != base.ptr() && PyType_Check(found.ptr()) &&
           PyObject_IsSubclass(found.ptr(), base.ptr()) == 1;
}

// What `qualname` names in a module already imported, or None. Looked up in
// the namespaces' dictionaries alone, through the module and then classes,
// so that neither an import nor a module's __getattr__ runs.
py::object findimported(const py::str& module, const py::str& qualname) {
    const py::dict modules = py::module_::import("sys").attr("modules");
    if (!modules.contains(module) || !PyModule_Check(modules[module].ptr())) return py::none();
    py::object scope = modules[module];
    py::object names = py::reinterpret_borrow<py::object>(PyModule_GetDict(scope.ptr()));
    for (const py::handle part : qualname.attr("split")(".")) {
        if (!names.contains(part)) return py::none();
        scope = names[part];
        if (!PyType_Check(scope.ptr())) return py::none();
        names = scope.attr("__dict__");
    }
    return scope;
}

// Unpickler.find_class: the globals a particle's state may name.
py::object findclass(py::handle, const py::str& module, const py::str& name) {
    const std::string modulename = module, globalname = name;
    if (modulename == "builtins" &&
        std::find(plainbuiltins.begin(), plainbuiltins.end(), globalname) != plainbuiltins.end()) {
        return py::module_::import("builtins").attr(name);
    }
    py::object found = findimported(module, name);
    if (particleclass(found)) return found;
    const py::object refusal = py::module_::import("pickle").attr("UnpicklingError");
    PyErr_SetString(refusal.ptr(),
                    (modulename + "." + globalname +
                     " refused: a particle's state names only classes derived from "
                     "Particle, in modules already imported, and complex, range and slice")
                        .c_str());
    throw py::error_already_set();
}

// Marks the states being read, for the whole of one reading.
class Reading {
public:
    Reading() { session().readingstates = true; }
    ~Reading() { session().readingstates = false; }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;
};

}  // namespace

ParticleStates::ParticleStates() {
    const py::object type =
        py::reinterpret_borrow<py::object>(reinterpret_cast<PyObject*>(&PyType_Type));
    unpickler = type("ParticleStateUnpickler",
                     py::make_tuple(py::module_::import("pickle").attr("Unpickler")),
                     py::dict(py::arg("__module__") = "verletworld"));
    unpickler.attr("find_class") =
        py::cpp_function(findclass, py::name("find_class"), py::is_method(unpickler));
}

std::string ParticleStates::save(py::handle object) const {
    const py::object pickle = py::module_::import("pickle");
    const py::object state = py::make_tuple(py::type::handle_of(object), object.attr("__dict__"));
    std::string bytes =
        pickle.attr("dumps")(state, pickle.attr("HIGHEST_PROTOCOL")).cast<std::string>();
    try {
        load(bytes);
    } catch (py::error_already_set& error) {
        throw physics::SnapshotError(
            "python particles",
            py::str("{}'s attributes would not restore: {}")
                .format(py::type::handle_of(object).attr("__qualname__"), error.value())
                .cast<std::string>());
    }
    return bytes;
}

py::object ParticleStates::read(const std::string& bytes,
                                const std::shared_ptr<PythonParticle>& particle) const {
    const py::object state = load(bytes);
    const auto parts = state.cast<py::tuple>();
    if (parts.size() != 2 || !particleclass(parts[0]) || !PyDict_Check(parts[1].ptr())) {
        throw std::invalid_argument("not a class derived from Particle with its attributes");
    }
    py::object object = adopt(parts[0], particle);
    object.attr("__dict__").attr("update")(parts[1]);
    return object;
}

py::object ParticleStates::load(const std::string& bytes) const {
    const py::object stream = py::module_::import("io").attr("BytesIO")(py::bytes(bytes));
    // A class the state names may be called; a particle it made would change
    // the world of a restore that may yet be refused.
    const Reading reading;
    return unpickler(stream).attr("load")();
}

}  // namespace verletworld
