// Contact: the engine's ccollide, a deferred contact correction.
#include <physics/ccollide.h>
#include <physics/constraint.h>
#include <physics/verlet.h>

#include "binding.h"
#include "records.h"

namespace py = pybind11;
using physics::Constraint;
using physics::Verlet;

namespace verletworld {

// Binds a record that only stores target positions: creating one moves nothing, and the ends and
// the particle stay where they are until World.update_contacts() runs. Unlike Constraint and
// Exclusion, it has no remove() bound.
void bindcontact(py::module_& m) {
    using physics::ccollide;
    py::class_<ccollide, std::shared_ptr<ccollide>> cls(
        m, "Contact",
        "A deferred correction for a contact between a constraint and a particle (the\n"
        "engine's ccollide), for the application's own contact handling.\n\n"
        "Contact(constraint, particle, ...) is ccollide::Create: it records the new positions\n"
        "of the constraint's ends and of the particle in World.contacts, which\n"
        "World.update_contacts() applies. A None record raises ValueError.",
        py::is_final());
    // The six numbers are three points in order: first end, second end, particle. Contact(c, p, 0,
    // 0, 10, 0, 5, 3) records (0, 0) and (10, 0) for the ends and (5, 3) for the particle. All are
    // converted before Create is entered, so a conversion that throws records no contact, and None
    // reaches Create to become a ValueError there.
    cls.def(py::init([](std::shared_ptr<Constraint> constraint, std::shared_ptr<Verlet> particle,
                        double firstx, double firsty, double secondx, double secondy, double x,
                        double y) {
                requireworld();
                return ccollide::Create(std::move(constraint), std::move(particle),
                                        tofloat(firstx, "first_x"), tofloat(firsty, "first_y"),
                                        tofloat(secondx, "second_x"), tofloat(secondy, "second_y"),
                                        tofloat(x, "x"), tofloat(y, "y"));
            }),
            py::arg("constraint").none(true), py::arg("particle").none(true), py::arg("first_x"),
            py::arg("first_y"), py::arg("second_x"), py::arg("second_y"), py::arg("x"),
            py::arg("y"));
    recordfield<ccollide>(cls, "constraint", &ccollide::c, "The constraint whose ends move (c).");
    recordfield<ccollide>(cls, "particle", &ccollide::v, "The particle that moves (v).");
    // These six are absolute positions, not offsets from the present ones, so a particle that
    // moves between the record and its application is still sent to the stored point.
    floatfield<ccollide>(cls, "first_x", &ccollide::cv1x, "The first end's new x (cv1x).");
    floatfield<ccollide>(cls, "first_y", &ccollide::cv1y, "The first end's new y (cv1y).");
    floatfield<ccollide>(cls, "second_x", &ccollide::cv2x, "The second end's new x (cv2x).");
    floatfield<ccollide>(cls, "second_y", &ccollide::cv2y, "The second end's new y (cv2y).");
    floatfield<ccollide>(cls, "x", &ccollide::vx, "The particle's new x (vx).");
    floatfield<ccollide>(cls, "y", &ccollide::vy, "The particle's new y (vy).");
    identity<ccollide>(cls);
    // Shows the particle's target only; the targets of the two ends are left to the attributes.
    cls.def("__repr__", [](py::handle self) {
        waitforstep();
        const auto& c = self.cast<const ccollide&>();
        return describe(self, py::str("x={!r}, y={!r}").format(c.vx, c.vy));
    });
}

}  // namespace verletworld
