// Segment: the engine's Polyseg, a fixed line segment.
#include <physics/polyseg.h>
#include <physics/verlet.h>

#include "binding.h"
#include "records.h"

namespace py = pybind11;

namespace verletworld {

namespace {

// reposition and ChangeID write both end particles.
void requireends(const physics::Polyseg& segment) {
    // Both ends are tested before either is used, because the calls behind this check write
    // through v1 and v2 alike. One null pointer is enough to refuse, and it does so before the
    // segment has been changed at all.
    if (!segment.v1 || !segment.v2) {
        throw std::invalid_argument("the segment has lost an end particle");
    }
}

}  // namespace

void bindsegment(py::module_& m) {
    using physics::Polyseg;
    // The shared_ptr holder lets Python share ownership of a segment with the engine's registry,
    // whose entries are shared pointers too. A segment taken out of World.segments therefore lives
    // on while a Python name still refers to it. py::is_final stops Python classes from deriving
    // from it.
    py::class_<Polyseg, std::shared_ptr<Polyseg>> cls(
        m, "Segment",
        "A fixed line segment that particles rest on and slide along (the engine's Polyseg).\n\n"
        "Segment(x1, y1, x2, y2, friction, id) is Polyseg::Create: it registers the segment\n"
        "in World.segments and its two ends, inactive particles of radius 0, in\n"
        "World.particles.",
        py::is_final());
    cls.def(py::init([](double x1, double y1, double x2, double y2, double friction, int32_t id) {
                // Create registers the segment in the world, so one must be open here, while the
                // methods below ask only that no step is running.
                requireworld();
                // The coordinates and friction arrive as doubles and are narrowed before Create is
                // entered. A bad value, such as y2 = nan, raises an error naming y2 and leaves
                // nothing registered.
                return Polyseg::Create(tofloat(x1, "x1"), tofloat(y1, "y1"), tofloat(x2, "x2"),
                                       tofloat(y2, "y2"), tofloat(friction, "friction"), id);
            }),
            py::arg("x1"), py::arg("y1"), py::arg("x2"), py::arg("y2"), py::arg("friction") = 0.0,
            py::arg("id") = 0);
    readonlyfield<Polyseg>(cls, "index", &Polyseg::index, "Position in World.segments (index).");
    floatfield<Polyseg>(cls, "x1", &Polyseg::X1, "First end x (X1).");
    floatfield<Polyseg>(cls, "y1", &Polyseg::Y1, "First end y (Y1).");
    floatfield<Polyseg>(cls, "x2", &Polyseg::X2, "Second end x (X2).");
    floatfield<Polyseg>(cls, "y2", &Polyseg::Y2, "Second end y (Y2).");
    floatfield<Polyseg>(cls, "friction", &Polyseg::Friction,
                        "Taken off a touching particle's fricap per contact (Friction).");
    // reposition and change_id move and change both ends: a segment always has them.
    recordfield<Polyseg>(cls, "v1", &Polyseg::v1, "The particle at the first end (v1).",
                         Nullable::no);
    recordfield<Polyseg>(cls, "v2", &Polyseg::v2, "The particle at the second end (v2).",
                         Nullable::no);
    intfield<Polyseg>(cls, "flipped", &Polyseg::flipped,
                      "1: vertical or steeper than 45 degrees (flipped).");
    intfield<Polyseg>(cls, "id", &Polyseg::ID,
                      "Collision group: never collides with particles of the same ID (ID).");
    cls.def(
        "set_friction",
        [](Polyseg& self, double friction) {
            // Waits for another thread's step, which may be reading this segment without the GIL.
            // Called from a particle's update, on the stepping thread itself, it returns at once.
            waitforstep();
            self.setfriction(tofloat(friction, "friction"));
        },
        py::arg("friction"), "Sets friction.");
    cls.def(
        "reposition",
        [](Polyseg& self, double x1, double y1, double x2, double y2) {
            waitforstep();
            requireends(self);
            // All four conversions finish before the call, so a bad last coordinate cannot leave
            // the segment half moved.
            self.reposition(tofloat(x1, "x1"), tofloat(y1, "y1"), tofloat(x2, "x2"),
                            tofloat(y2, "y2"));
        },
        py::arg("x1"), py::arg("y1"), py::arg("x2"), py::arg("y2"),
        "Moves it and its end particles, and judges flipped again.");
    cls.def(
        "change_id",
        [](Polyseg& self, int32_t id) {
            waitforstep();
            requireends(self);
            self.ChangeID(id);
        },
        py::arg("id"), "Changes the ID of the segment and of both end particles.");
    cls.def("remove", removal<Polyseg>(),
            "Takes it out of World.segments; its end particles stay registered.");
    identity<Polyseg>(cls);
    cls.def("__repr__", [](py::handle self) {
        waitforstep();
        // Cast to a reference, so the engine's own record is read and no copy is made.
        const auto& s = self.cast<const Polyseg&>();
        // The floats widen to Python floats before {!r} prints them, so an end assigned 0.1 shows
        // as 0.10000000149011612.
        return describe(self, py::str("index={}, x1={!r}, y1={!r}, x2={!r}, y2={!r}, id={}")
                                  .format(s.index, s.X1, s.Y1, s.X2, s.Y2, s.ID));
    });
    m.def(
        "segment_orientation",
        [](double x1, double y1, double x2, double y2) {
            // Needs no open world, since it judges bare coordinates: (0, 0) to (10, 20) gives 1
            // and (0, 0) to (20, 10) gives 0.
            waitforstep();
            return physics::segmentorientation(tofloat(x1, "x1"), tofloat(y1, "y1"),
                                               tofloat(x2, "x2"), tofloat(y2, "y2"));
        },
        py::arg("x1"), py::arg("y1"), py::arg("x2"), py::arg("y2"),
        "1 when the segment is vertical or steeper than 45 degrees, else 0.");
}

}  // namespace verletworld
