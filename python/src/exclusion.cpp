// Exclusion: the engine's IDexc, a pair of IDs that never collide.
#include <physics/exclusion.h>

#include "binding.h"
#include "records.h"

namespace py = pybind11;

namespace verletworld {

void bindexclusion(py::module_& m) {
    using physics::IDexc;
    py::class_<IDexc, std::shared_ptr<IDexc>> cls(
        m, "Exclusion",
        "A pair of collision IDs that never collide with each other (the engine's IDexc).\n\n"
        "Exclusion(id1, id2) is IDexc::Create: it appends the pair to World.exclusions.",
        py::is_final());
    // Appends without looking for an equal pair: Exclusion(3, 4) twice makes two entries, and the
    // pair stays excluded until both are removed.
    cls.def(py::init([](int32_t id1, int32_t id2) {
                requireworld();
                return IDexc::Create(id1, id2);
            }),
            py::arg("id1"), py::arg("id2"));
    intfield<IDexc>(cls, "id1", &IDexc::id1, "One collision ID of the pair (id1).");
    // Since order does not matter, (3, 4) and (4, 3) exclude the same collisions, and code that
    // looks for a pair has to compare both ways round.
    intfield<IDexc>(cls, "id2", &IDexc::id2, "The other; the pair is unordered (id2).");
    cls.def("remove", removal<IDexc>(),
            "Takes this entry out of World.exclusions; others with the same IDs stay.");
    identity<IDexc>(cls);
    // Prints the IDs in stored order, so two equivalent entries can look different.
    cls.def("__repr__", [](py::handle self) {
        waitforstep();
        const auto& e = self.cast<const IDexc&>();
        return describe(self, py::str("id1={}, id2={}").format(e.id1, e.id2));
    });
}

}  // namespace verletworld
