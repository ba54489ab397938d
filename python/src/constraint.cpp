// Constraint: the distance link between two particles.
#include <physics/constraint.h>
#include <physics/verlet.h>

#include "binding.h"
#include "records.h"

namespace py = pybind11;
using physics::Constraint;
using physics::Verlet;

namespace verletworld {

// Binds the class and its fields under Python names that often differ from the engine's; the name
// in brackets at the end of a docstring is the C++ one.
void bindconstraint(py::module_& m) {
    py::class_<Constraint, std::shared_ptr<Constraint>> cls(
        m, "Constraint",
        "A distance link between two particles, relaxed every step toward its rest length\n"
        "and broken when stretched past its break point.\n\n"
        "Constraint(first, second, ...) is Constraint::Create: it registers the link in\n"
        "World.constraints. A negative length measures the particles' distance now;\n"
        "breakpoint 0 or less never breaks; solid also records it in\n"
        "World.solid_constraints. A None particle raises ValueError.",
        py::is_final());
    // none(true) lets None through to Create, whose std::invalid_argument becomes the promised
    // ValueError; refused by pybind11 itself, None would be a TypeError. breakpoint is an int32_t
    // here although the field below is bound as a float, so 2.5 is a TypeError in the constructor
    // and has to be assigned afterwards. The defaults give a rigid link that never breaks, at the
    // particles' present distance.
    cls.def(py::init([](std::shared_ptr<Verlet> first, std::shared_ptr<Verlet> second,
                        double elasticity, int32_t breakpoint, int32_t solid, double length) {
                requireworld();
                return Constraint::Create(std::move(first), std::move(second),
                                          tofloat(elasticity, "elasticity"), breakpoint, solid,
                                          tofloat(length, "length"));
            }),
            py::arg("first").none(true), py::arg("second").none(true), py::arg("elasticity") = 1.0,
            py::arg("breakpoint") = 0, py::arg("solid") = 0, py::arg("length") = -1.0);
    readonlyfield<Constraint>(cls, "index", &Constraint::index,
                              "Position in World.constraints (index).");
    // Has a meaning only for a constraint recorded as solid; index and this one count places in
    // two separate lists and need not agree.
    readonlyfield<Constraint>(cls, "solid_index", &Constraint::caindex,
                              "Position in World.solid_constraints, when solid (caindex).");
    intfield<Constraint>(cls, "solid", &Constraint::solid,
                         "Non-zero: recorded in World.solid_constraints too (solid).");
    // An end can be None later even though Create refuses one, so code that follows v1 or v2 has
    // to test them first, as constraint_angle and ImageTable::ofworld do.
    recordfield<Constraint>(cls, "v1", &Constraint::v1, "First end, or None (v1).");
    recordfield<Constraint>(cls, "v2", &Constraint::v2, "Second end, or None (v2).");
    floatfield<Constraint>(cls, "length", &Constraint::Length, "Rest length (Length).");
    // As a divisor, a larger value makes a softer link: 2 halves each correction, 4 quarters it.
    floatfield<Constraint>(cls, "elasticity", &Constraint::Elasticity,
                           "Exactly 1: rigid; otherwise divides each correction (Elasticity).");
    intfield<Constraint>(cls, "hidden", &Constraint::hidden, "Non-zero: not drawn (hidden).");
    floatfield<Constraint>(cls, "breakpoint", &Constraint::breakpoint,
                           "Stretch at which it breaks; 0 or less: never (breakpoint).");
    intfield<Constraint>(cls, "broken", &Constraint::setremove,
                         "1 once stretched to its break point (setremove).");
    cls.def("hide", plain<Constraint, &Constraint::hide>(), "No longer drawn.");
    cls.def("show", plain<Constraint, &Constraint::show>(), "Drawn again.");
    // A solid constraint therefore outlives this call in the second list, and its ends stay
    // reachable from there. ImageTable::ofworld walks both lists and so still finds their images.
    cls.def("remove", removal<Constraint>(),
            "Takes it out of World.constraints (not out of World.solid_constraints).");
    identity<Constraint>(cls);
    // Waits before the cast and the reads, so that the four values printed are taken together
    // after waitforstep() returns.
    cls.def("__repr__", [](py::handle self) {
        waitforstep();
        const auto& c = self.cast<const Constraint&>();
        return describe(self, py::str("index={}, length={!r}, elasticity={!r}, breakpoint={!r}")
                                  .format(c.index, c.Length, c.Elasticity, c.breakpoint));
    });
}

}  // namespace verletworld
