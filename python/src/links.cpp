// The records other than particles: Constraint, Segment (Polyseg),
// CollisionArea, Contact (ccollide), ConstraintImage (PhysicsImage) and
// Exclusion (IDexc). Each constructor is the record's Create.
#include <physics/ccollide.h>
#include <physics/collisionarea.h>
#include <physics/constraint.h>
#include <physics/exclusion.h>
#include <physics/physicsimage.h>
#include <physics/polyseg.h>
#include <physics/verlet.h>
#include <platform/image.h>

#include "binding.h"
#include "fields.h"

namespace py = pybind11;
using physics::Constraint;
using physics::Verlet;

namespace verletworld {

namespace {

// A method of no arguments that changes the record.
template <class Record, int32_t (Record::*Method)()>
auto plain() {
    // The method is a template argument, so the lambda captures nothing and the call is fixed at
    // compile time. Its int32_t result is dropped, which makes the Python method return None.
    // waitforstep comes first, so that the record is not changed under a step still running.
    return [](Record& self) {
        waitforstep();
        (self.*Method)();
    };
}

// remove: the registries must be there.
template <class Record>
auto removal() {
    // Every record class here binds its remove through this. requireworld stands before the
    // removal because remove edits a registry; if it throws, the record stays registered. The
    // Python object owns a share of the record, so its fields can still be read after the removal.
    return [](Record& self) {
        requireworld();
        self.remove();
    };
}

// The record's __repr__: its class, then the named values as given.
std::string describe(py::handle self, const std::string& fields) {
    // The name is taken from the object's own type, so a Python class Rope derived from Constraint
    // prints as Rope(index=0, ...). The fields arrive already formatted and are an argument here,
    // not part of the pattern, so braces in them would be printed as they are.
    return py::str("{}({})").format(py::type::handle_of(self).attr("__name__"), fields);
}

// Shows the pattern that the other record classes follow: a shared_ptr holder, a constructor that
// forwards to the record's Create, fields bound straight to members, methods that wait for the
// step, then identity and a __repr__.
void bindconstraint(py::module_& m) {
    // The holder is a shared_ptr because Create hands one back. Python owns its share of the link,
    // so a variable that names it stays valid after remove takes it out of the registry.
    py::class_<Constraint, std::shared_ptr<Constraint>> cls(
        m, "Constraint",
        "A distance link between two particles, relaxed every step toward its rest length\n"
        "and broken when stretched past its break point.\n\n"
        "Constraint(first, second, ...) is Constraint::Create: it registers the link in\n"
        "World.constraints. A negative length measures the particles' distance now;\n"
        "breakpoint 0 or less never breaks; solid also records it in\n"
        "World.solid_constraints. A None particle raises ValueError.");
    // A default length of -1 asks for a measurement: particles at (0, 0) and (3, 4) give a rest
    // length of 5. A length of 0 is not negative and is kept as it is. none(true) lets None
    // through as a null pointer, so that Create judges it instead of argument matching refusing it
    // with TypeError.
    cls.def(py::init([](std::shared_ptr<Verlet> first, std::shared_ptr<Verlet> second,
                        double elasticity, int32_t breakpoint, int32_t solid, double length) {
                requireworld();
                // C++ evaluates the arguments before it enters Create, so a tofloat that throws
                // leaves nothing registered. The strings are the Python argument names, for the
                // error's text.
                return Constraint::Create(std::move(first), std::move(second),
                                          tofloat(elasticity, "elasticity"), breakpoint, solid,
                                          tofloat(length, "length"));
            }),
            py::arg("first").none(true), py::arg("second").none(true), py::arg("elasticity") = 1.0,
            py::arg("breakpoint") = 0, py::arg("solid") = 0, py::arg("length") = -1.0);
    // An index is the record's place in its registry. A value written from Python would no longer
    // match that place, so this one and solid_index are read-only.
    readonlyfield<Constraint>(cls, "index", &Constraint::index,
                              "Position in World.constraints (index).");
    readonlyfield<Constraint>(cls, "solid_index", &Constraint::caindex,
                              "Position in World.solid_constraints, when solid (caindex).");
    // This is the flag alone, bound to the member. The entry in World.solid_constraints is made by
    // the constructor, so setting the flag later is not a way to add or take out that entry.
    intfield<Constraint>(cls, "solid", &Constraint::solid,
                         "Non-zero: recorded in World.solid_constraints too (solid).");
    recordfield<Constraint>(cls, "v1", &Constraint::v1, "First end, or None (v1).");
    recordfield<Constraint>(cls, "v2", &Constraint::v2, "Second end, or None (v2).");
    floatfield<Constraint>(cls, "length", &Constraint::Length, "Rest length (Length).");
    // With elasticity 2 a correction of 4 units becomes 2; with exactly 1 no softening applies. As
    // a divisor it must not be 0.
    floatfield<Constraint>(cls, "elasticity", &Constraint::Elasticity,
                           "Exactly 1: rigid; otherwise divides each correction (Elasticity).");
    // The sense is the opposite of a particle's hidden, where 1 means drawn. Code that copies the
    // flag from one kind of record to the other has to invert it; hide() and show() read the same
    // for both.
    intfield<Constraint>(cls, "hidden", &Constraint::hidden, "Non-zero: not drawn (hidden).");
    // The field is a float, while the constructor's breakpoint is an int32_t and pybind11 refuses
    // a Python float there. A fractional break point such as 2.5 is therefore set through this
    // field after construction.
    floatfield<Constraint>(cls, "breakpoint", &Constraint::breakpoint,
                           "Stretch at which it breaks; 0 or less: never (breakpoint).");
    intfield<Constraint>(cls, "broken", &Constraint::setremove,
                         "1 once stretched to its break point (setremove).");
    cls.def("hide", plain<Constraint, &Constraint::hide>(), "No longer drawn.");
    cls.def("show", plain<Constraint, &Constraint::show>(), "Drawn again.");
    cls.def("remove", removal<Constraint>(),
            "Takes it out of World.constraints (not out of World.solid_constraints).");
    identity<Constraint>(cls);
    // self is taken as a handle rather than a Constraint reference because describe needs the
    // Python object for its class name. The cast then gives the engine's record without copying
    // it.
    cls.def("__repr__", [](py::handle self) {
        waitforstep();
        const auto& c = self.cast<const Constraint&>();
        // The floats widen to Python's double before !r prints them, so every digit of the stored
        // value shows: an elasticity given as 0.1 prints as 0.10000000149011612.
        return describe(self, py::str("index={}, length={!r}, elasticity={!r}, breakpoint={!r}")
                                  .format(c.index, c.Length, c.Elasticity, c.breakpoint));
    });
}

// reposition and ChangeID write both end particles.
void requireends(const physics::Polyseg& segment) {
    // Called before the engine method, so that a segment without both ends is refused while
    // nothing has been moved or renumbered yet. pybind11 translates std::invalid_argument to
    // ValueError.
    if (!segment.v1 || !segment.v2) {
        throw std::invalid_argument("the segment has lost an end particle");
    }
}

// A segment spans three records: itself and a particle at each end. The plain fields below write
// one member of the segment, while reposition and change_id carry the change to the end particles
// as well.
void bindsegment(py::module_& m) {
    using physics::Polyseg;
    py::class_<Polyseg, std::shared_ptr<Polyseg>> cls(
        m, "Segment",
        "A fixed line segment that particles rest on and slide along (the engine's Polyseg).\n\n"
        "Segment(x1, y1, x2, y2, friction, id) is Polyseg::Create: it registers the segment\n"
        "in World.segments and its two ends, inactive particles of radius 0, in\n"
        "World.particles.");
    // One call adds one entry to World.segments and two to World.particles, so particle counts and
    // the indices of later particles change too. The coordinates are all converted before Create
    // runs, so a refused one registers none of the three.
    cls.def(py::init([](double x1, double y1, double x2, double y2, double friction, int32_t id) {
                requireworld();
                return Polyseg::Create(tofloat(x1, "x1"), tofloat(y1, "y1"), tofloat(x2, "x2"),
                                       tofloat(y2, "y2"), tofloat(friction, "friction"), id);
            }),
            py::arg("x1"), py::arg("y1"), py::arg("x2"), py::arg("y2"), py::arg("friction") = 0.0,
            py::arg("id") = 0);
    readonlyfield<Polyseg>(cls, "index", &Polyseg::index, "Position in World.segments (index).");
    // The four coordinates are bound to the bare members. Writing one moves neither the end
    // particle nor the flipped flag; reposition does all of it together and is the way to move a
    // segment.
    floatfield<Polyseg>(cls, "x1", &Polyseg::X1, "First end x (X1).");
    floatfield<Polyseg>(cls, "y1", &Polyseg::Y1, "First end y (Y1).");
    floatfield<Polyseg>(cls, "x2", &Polyseg::X2, "Second end x (X2).");
    floatfield<Polyseg>(cls, "y2", &Polyseg::Y2, "Second end y (Y2).");
    // With a friction of 0.25, one contact lowers a touching particle's fricap from 1 to 0.75, and
    // a second contact lowers it to 0.5.
    floatfield<Polyseg>(cls, "friction", &Polyseg::Friction,
                        "Taken off a touching particle's fricap per contact (Friction).");
    // reposition and change_id move and change both ends: a segment always has them.
    recordfield<Polyseg>(cls, "v1", &Polyseg::v1, "The particle at the first end (v1).",
                         Nullable::no);
    recordfield<Polyseg>(cls, "v2", &Polyseg::v2, "The particle at the second end (v2).",
                         Nullable::no);
    intfield<Polyseg>(cls, "flipped", &Polyseg::flipped,
                      "1: vertical or steeper than 45 degrees (flipped).");
    // Writing this changes the segment's group only. Its end particles keep their own ID until
    // change_id sets all three.
    intfield<Polyseg>(cls, "id", &Polyseg::ID,
                      "Collision group: never collides with particles of the same ID (ID).");
    cls.def(
        "set_friction",
        [](Polyseg& self, double friction) {
            waitforstep();
            self.setfriction(tofloat(friction, "friction"));
        },
        py::arg("friction"), "Sets friction.");
    cls.def(
        "reposition",
        [](Polyseg& self, double x1, double y1, double x2, double y2) {
            waitforstep();
            // The ends are checked after the wait, since a step still running could change the
            // record between the check and its use.
            requireends(self);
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
    // The two end particles were registered by the constructor but are not taken out with the
    // segment. A caller that wants them gone has to keep v1 and v2 and remove each of them.
    cls.def("remove", removal<Polyseg>(),
            "Takes it out of World.segments; its end particles stay registered.");
    identity<Polyseg>(cls);
    cls.def("__repr__", [](py::handle self) {
        waitforstep();
        const auto& s = self.cast<const Polyseg&>();
        return describe(self, py::str("index={}, x1={!r}, y1={!r}, x2={!r}, y2={!r}, id={}")
                                  .format(s.index, s.X1, s.Y1, s.X2, s.Y2, s.ID));
    });
    // A free function, because it judges four coordinates without needing a segment. From (0, 0)
    // to (1, 2) the rise exceeds the run and the answer is 1; from (0, 0) to (2, 1) it is 0.
    m.def(
        "segment_orientation",
        [](double x1, double y1, double x2, double y2) {
            waitforstep();
            return physics::segmentorientation(tofloat(x1, "x1"), tofloat(y1, "y1"),
                                               tofloat(x2, "x2"), tofloat(y2, "y2"));
        },
        py::arg("x1"), py::arg("y1"), py::arg("x2"), py::arg("y2"),
        "1 when the segment is vertical or steeper than 45 degrees, else 0.");
}

// Nothing in the engine's passes acts on an area, so its fields may be changed freely between
// steps; what they mean in a collision is up to the application that reads them.
void bindarea(py::module_& m) {
    using physics::CollisionArea;
    py::class_<CollisionArea, std::shared_ptr<CollisionArea>> cls(
        m, "CollisionArea",
        "A circle or box for the application; no pass of the engine reads it.\n\n"
        "CollisionArea(kind, x, y, id, size1, size2) is CollisionArea::Create: it registers\n"
        "the area in World.collision_areas. kind 1: a circle of radius size1; any other: a\n"
        "box of size1 by size2.");
    // The meaning of size1 depends on kind: kind 1 with size1 5 is a circle of radius 5, while
    // kind 0 with sizes 5 and 2 is a box 5 along x and 2 along y. A box should therefore be given
    // size2, whose default is 0.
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
    readonlyfield<CollisionArea>(cls, "index", &CollisionArea::index,
                                 "Position in World.collision_areas (index).");
    // Both shapes are served without looking at kind: resize(3, 4) leaves radius 3, x_length 3 and
    // y_length 4. For a circle only the first number matters, but the second must still be passed.
    cls.def(
        "resize",
        [](CollisionArea& self, double a, double b) {
            waitforstep();
            self.resize(tofloat(a, "a"), tofloat(b, "b"));
        },
        py::arg("a"), py::arg("b"), "Sets radius and x_length to a and y_length to b.");
    cls.def("remove", removal<CollisionArea>(), "Takes it out of World.collision_areas.");
    identity<CollisionArea>(cls);
    cls.def("__repr__", [](py::handle self) {
        waitforstep();
        const auto& a = self.cast<const CollisionArea&>();
        return describe(self, py::str("index={}, kind={}, x={!r}, y={!r}, id={}")
                                  .format(a.index, a.typ, a.x, a.y, a.ID));
    });
}

// A contact only stores target positions. Creating one moves nothing, and its fields can still be
// corrected until World.update_contacts() applies them.
void bindcontact(py::module_& m) {
    using physics::ccollide;
    py::class_<ccollide, std::shared_ptr<ccollide>> cls(
        m, "Contact",
        "A deferred correction for a contact between a constraint and a particle (the\n"
        "engine's ccollide), for the application's own contact handling.\n\n"
        "Contact(constraint, particle, ...) is ccollide::Create: it records the new positions\n"
        "of the constraint's ends and of the particle in World.contacts, which\n"
        "World.update_contacts() applies. A None record raises ValueError.");
    // The six numbers are three points in the order first end, second end, particle. They are
    // absolute new positions, not shifts: to push a particle from x 10 to x 12, x is 12 and not 2.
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
    floatfield<ccollide>(cls, "first_x", &ccollide::cv1x, "The first end's new x (cv1x).");
    floatfield<ccollide>(cls, "first_y", &ccollide::cv1y, "The first end's new y (cv1y).");
    floatfield<ccollide>(cls, "second_x", &ccollide::cv2x, "The second end's new x (cv2x).");
    floatfield<ccollide>(cls, "second_y", &ccollide::cv2y, "The second end's new y (cv2y).");
    floatfield<ccollide>(cls, "x", &ccollide::vx, "The particle's new x (vx).");
    floatfield<ccollide>(cls, "y", &ccollide::vy, "The particle's new y (vy).");
    identity<ccollide>(cls);
    cls.def("__repr__", [](py::handle self) {
        waitforstep();
        const auto& c = self.cast<const ccollide&>();
        return describe(self, py::str("x={!r}, y={!r}").format(c.vx, c.vy));
    });
}

// The picture keeps a reference to its constraint and takes its place and angle from it, so it has
// no position fields of its own. Removing either one from its registry leaves the other
// registered.
void bindconstraintimage(py::module_& m) {
    using physics::PhysicsImage;
    py::class_<PhysicsImage, std::shared_ptr<PhysicsImage>> cls(
        m, "ConstraintImage",
        "A picture that rides on a constraint, drawn at its middle and turning as it turns\n"
        "(the engine's PhysicsImage).\n\n"
        "ConstraintImage(constraint, image, ...) is PhysicsImage::Create: it lists the picture\n"
        "at the end of World.constraint_images. measure_rotation 1 starts it unrotated.");
    // None is let through for both records and reaches Create as a null pointer. Only the three
    // drawing factors pass through tofloat; colours, blend mode and measure_rotation are integers,
    // for which pybind11 refuses a Python float.
    cls.def(
        py::init([](std::shared_ptr<Constraint> constraint, std::shared_ptr<platform::Image> image,
                    int32_t r, int32_t g, int32_t b, double alpha, double scalex, double scaley,
                    int32_t blendmode, int32_t measurerotation) {
            requireworld();
            return PhysicsImage::Create(std::move(constraint), std::move(image), r, g, b,
                                        tofloat(alpha, "alpha"), tofloat(scalex, "scale_x"),
                                        tofloat(scaley, "scale_y"), blendmode, measurerotation);
        }),
        py::arg("constraint").none(true), py::arg("image").none(true), py::arg("r") = 255,
        py::arg("g") = 255, py::arg("b") = 255, py::arg("alpha") = 1.0, py::arg("scale_x") = 1.0,
        py::arg("scale_y") = 1.0, py::arg("blend_mode") = 3, py::arg("measure_rotation") = 1);
    recordfield<PhysicsImage>(cls, "constraint", &PhysicsImage::c,
                              "The constraint it follows, even once removed (c).");
    // A float, so a fraction of a degree can be set here, while rotate below takes whole degrees
    // only.
    floatfield<PhysicsImage>(cls, "rotation_offset", &PhysicsImage::rotationoffset,
                             "Degrees added to the drawing rotation (rotationoffset).");
    recordfield<PhysicsImage>(cls, "image", &PhysicsImage::image,
                              "The picture; without one nothing is drawn (image).");
    floatfield<PhysicsImage>(cls, "alpha", &PhysicsImage::alph, "Drawing alpha, 0 to 1 (alph).");
    intfield<PhysicsImage>(cls, "r", &PhysicsImage::r, "Drawing colour, red (r).");
    intfield<PhysicsImage>(cls, "g", &PhysicsImage::g, "Drawing colour, green (g).");
    intfield<PhysicsImage>(cls, "b", &PhysicsImage::b, "Drawing colour, blue (b).");
    floatfield<PhysicsImage>(cls, "scale_x", &PhysicsImage::sclx, "Drawing scale along x (sclx).");
    floatfield<PhysicsImage>(cls, "scale_y", &PhysicsImage::scly, "Drawing scale along y (scly).");
    intfield<PhysicsImage>(cls, "blend_mode", &PhysicsImage::blendmode,
                           "The drawing layer's blend mode, 1 to 5 (blendmode).");
    // pybind11 refuses a Python float for an int32_t, so rotate(2.5) raises TypeError instead of
    // being cut to 2. The degrees add up: rotate(30) twice on an offset of 0 leaves 60.
    cls.def(
        "rotate",
        [](PhysicsImage& self, int32_t degrees) {
            waitforstep();
            self.rotate(degrees);
        },
        py::arg("degrees"), "Adds whole degrees to the rotation offset.");
    cls.def(
        "set_scale",
        [](PhysicsImage& self, double x, double y) {
            waitforstep();
            self.scale(tofloat(x, "scale_x"), tofloat(y, "scale_y"));
        },
        py::arg("scale_x"), py::arg("scale_y"), "Sets scale_x and scale_y, unchecked.");
    cls.def(
        "set_alpha",
        [](PhysicsImage& self, double alpha) {
            waitforstep();
            self.alpha(tofloat(alpha, "alpha"));
        },
        py::arg("alpha"), "Sets alpha, unchecked.");
    cls.def(
        "set_blend",
        [](PhysicsImage& self, int32_t mode) {
            waitforstep();
            self.blend(mode);
        },
        py::arg("mode"), "Sets blend_mode, unchecked.");
    cls.def(
        "set_color",
        [](PhysicsImage& self, int32_t r, int32_t g, int32_t b) {
            waitforstep();
            self.color(r, g, b);
        },
        py::arg("r"), py::arg("g"), py::arg("b"), "Sets r, g and b, unchecked.");
    cls.def("remove", removal<PhysicsImage>(),
            "Takes it out of World.constraint_images; its constraint is not touched.");
    identity<PhysicsImage>(cls);
    cls.def("__repr__", [](py::handle self) {
        waitforstep();
        const auto& i = self.cast<const PhysicsImage&>();
        return describe(
            self, py::str("rotation_offset={!r}, alpha={!r}").format(i.rotationoffset, i.alph));
    });
    m.def(
        "constraint_angle",
        [](const Constraint& constraint) {
            waitforstep();
            // The angle is that of the line between the two ends, so both are needed. Either may
            // be None, since Constraint's v1 and v2 fields can be empty, and the check turns that
            // into an error before constraintangle is called.
            if (!constraint.v1 || !constraint.v2) {
                throw std::invalid_argument("constraint_angle: the constraint has a None end");
            }
            return physics::constraintangle(constraint);
        },
        py::arg("constraint"),
        "The constraint's angle in degrees, -180 to 180: 0 when v1 is straight below v2.");
}

// Entries are not merged: creating the same pair twice lists it twice, and the two IDs stay
// excluded until both entries are removed.
void bindexclusion(py::module_& m) {
    using physics::IDexc;
    py::class_<IDexc, std::shared_ptr<IDexc>> cls(
        m, "Exclusion",
        "A pair of collision IDs that never collide with each other (the engine's IDexc).\n\n"
        "Exclusion(id1, id2) is IDexc::Create: it appends the pair to World.exclusions.");
    cls.def(py::init([](int32_t id1, int32_t id2) {
                requireworld();
                return IDexc::Create(id1, id2);
            }),
            py::arg("id1"), py::arg("id2"));
    intfield<IDexc>(cls, "id1", &IDexc::id1, "One collision ID of the pair (id1).");
    intfield<IDexc>(cls, "id2", &IDexc::id2, "The other; the pair is unordered (id2).");
    cls.def("remove", removal<IDexc>(),
            "Takes this entry out of World.exclusions; others with the same IDs stay.");
    identity<IDexc>(cls);
    cls.def("__repr__", [](py::handle self) {
        waitforstep();
        const auto& e = self.cast<const IDexc&>();
        return describe(self, py::str("id1={}, id2={}").format(e.id1, e.id2));
    });
}

}  // namespace

// Constraint is bound before Contact and ConstraintImage because their constructors take one.
// pybind11 writes a signature when the function is defined, and a class it does not know yet would
// appear there under its C++ name.
void bindlinks(py::module_& m) {
    bindconstraint(m);
    bindsegment(m);
    bindarea(m);
    bindcontact(m);
    bindconstraintimage(m);
    bindexclusion(m);
}

}  // namespace verletworld
