// CollisionArea: the application's circles and boxes.
#include <physics/collisionarea.h>

#include "binding.h"
#include "records.h"

namespace py = pybind11;

namespace verletworld {

// Binds the class with a std::shared_ptr holder, so a Python reference owns a share of the area
// and keeps it alive after remove().
void bindcollisionarea(py::module_& m) {
    using physics::CollisionArea;
    py::class_<CollisionArea, std::shared_ptr<CollisionArea>> cls(
        m, "CollisionArea",
        "A circle or box for the application; no pass of the engine reads it.\n\n"
        "CollisionArea(kind, x, y, id, size1, size2) is CollisionArea::Create: it registers\n"
        "the area in World.collision_areas. kind 1: a circle of radius size1; any other: a\n"
        "box of size1 by size2.",
        py::is_final());
    // Every tofloat conversion finishes before Create is entered, so one that throws leaves
    // nothing registered. size2 may be left out because a circle needs only size1:
    // CollisionArea(1, 5, 5, 7, 10) is a circle of radius 10 at (5, 5) with ID 7.
    cls.def(py::init([](int32_t kind, double x, double y, int32_t id, double size1, double size2) {
                requireworld();
                return CollisionArea::Create(kind, tofloat(x, "x"), tofloat(y, "y"), id,
                                             tofloat(size1, "size1"), tofloat(size2, "size2"));
            }),
            py::arg("kind"), py::arg("x"), py::arg("y"), py::arg("id"), py::arg("size1"),
            py::arg("size2") = 0.0);
    intfield<CollisionArea>(cls, "kind", &CollisionArea::typ,
                            "1: a circle described by radius; otherwise a box (typ).");
    floatfield<CollisionArea>(cls, "x", &CollisionArea::x, "Position x (x).");
    floatfield<CollisionArea>(cls, "y", &CollisionArea::y, "Position y (y).");
    floatfield<CollisionArea>(cls, "radius", &CollisionArea::radius,
                              "Radius of a circle (radius).");
    floatfield<CollisionArea>(cls, "x_length", &CollisionArea::xlen,
                              "A box's extent along x (xlen).");
    floatfield<CollisionArea>(cls, "y_length", &CollisionArea::ylen,
                              "A box's extent along y (ylen).");
    intfield<CollisionArea>(cls, "id", &CollisionArea::ID, "Collision ID it belongs to (ID).");
    // Bound read-only because it mirrors the area's place in the list; a value written from Python
    // would no longer match that place.
    readonlyfield<CollisionArea>(cls, "index", &CollisionArea::index,
                                 "Position in World.collision_areas (index).");
    // One call serves both kinds, since a goes to two fields: resize(10, 4) leaves radius 10,
    // x_length 10 and y_length 4, and kind decides which of them count.
    cls.def(
        "resize",
        [](CollisionArea& self, double a, double b) {
            waitforstep();
            self.resize(tofloat(a, "a"), tofloat(b, "b"));
        },
        py::arg("a"), py::arg("b"), "Sets radius and x_length to a and y_length to b.");
    cls.def("remove", removal<CollisionArea>(), "Takes it out of World.collision_areas.");
    identity<CollisionArea>(cls);
    // Takes the Python object itself because describe() needs it; the cast to a const reference
    // then borrows the area without copying it. Coordinates are floats widened to Python's
    // doubles, so an x of 0.1 prints as 0.10000000149011612.
    cls.def("__repr__", [](py::handle self) {
        waitforstep();
        const auto& a = self.cast<const CollisionArea&>();
        return describe(self, py::str("index={}, kind={}, x={!r}, y={!r}, id={}")
                                  .format(a.index, a.typ, a.x, a.y, a.ID));
    });
}

}  // namespace verletworld
