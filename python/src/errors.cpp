// The engine's exceptions as Python's: SnapshotError is a ValueError; a
// call before start-up (std::logic_error) is a RuntimeError, and a null
// record (std::invalid_argument) a ValueError, as pybind11 maps them.
#include <physics/snapshot.h>

#include "binding.h"

namespace py = pybind11;

namespace verletworld {

void bindexceptions(py::module_& m) {
    py::register_exception<physics::SnapshotError>(m, "SnapshotError", PyExc_ValueError).doc() =
        "Bytes that are no snapshot the engine would restore exactly, or a world it "
        "would not save: \"section: problem\".";
}

}  // namespace verletworld
