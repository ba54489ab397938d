// Particle: the engine's Verlet, and the base of Python particle classes.
#include <stdexcept>

#include <physics/sleep.h>
#include <physics/solver.h>
#include <physics/verlet.h>
#include <platform/image.h>

#include "binding.h"
#include "pythonparticle.h"
#include "records.h"

namespace py = pybind11;
using physics::Verlet;

namespace verletworld {

namespace {

// Verlet::Create, of a Python class's particle when `holder` is one's.
void create(py::detail::value_and_holder& holder, double x, double y, double radius, double mass,
            int32_t id, int32_t active, double offsetx, double offsety, double friction) {
    requireworld();
    // Checked before anything is made, so that code run by unpickling a particle's state, such as
    // a __setstate__, cannot add a particle to the world while it is being read.
    if (session().readingstates) {
        throw std::logic_error(
            "no particle can be made while a saved particle's state is unpickled");
    }
    // All seven numbers are converted before Create, which registers the particle. If one is
    // refused, the constructor fails with the world unchanged.
    const float fx = tofloat(x, "x"), fy = tofloat(y, "y"), fradius = tofloat(radius, "radius");
    const float fmass = tofloat(mass, "mass"), foffsetx = tofloat(offsetx, "offset_x");
    const float foffsety = tofloat(offsety, "offset_y"), ffriction = tofloat(friction, "friction");
    // holder.type is the class bound here, so a different Python type on the instance means a
    // class derived from Particle. Particle(...) itself gives false and a plain Verlet; a Python
    // subclass gives true and a PythonParticle, even if it has no update of its own.
    const bool ofpython = Py_TYPE(holder.inst) != holder.type->type;
    std::shared_ptr<Verlet> particle =
        ofpython
            ? std::shared_ptr<Verlet>(Verlet::Create<PythonParticle>(
                  fx, fy, fradius, fmass, id, active, foffsetx, foffsety, ffriction))
            : Verlet::Create(fx, fy, fradius, fmass, id, active, foffsetx, foffsety, ffriction);
    // Puts the particle and its shared_ptr into the Python instance, as py::init would. The last
    // argument tells pybind11 that the alias type is required, which holds exactly when a
    // PythonParticle was made above.
    py::detail::initimpl::construct<ParticleClass>(holder, particle, ofpython);
    // A subclass instance carries state that the C++ particle does not have, such as its
    // attributes and its update method. The pin ties that Python object to the particle, so it
    // comes last, once the instance is fully built. A plain particle needs none.
    if (ofpython) pin(*particle, py::handle(reinterpret_cast<PyObject*>(holder.inst)));
}

// A method of two floats.
template <int32_t (Verlet::*Method)(float, float)>
auto twofloats(const char* first, const char* second) {
    // The names are captured as bare pointers and kept as long as the binding, so they must be
    // string literals or live as long. Both values are converted before the method runs, so a
    // refused second value leaves the first unapplied.
    return [first, second](Verlet& self, double a, double b) {
        waitforstep();
        (self.*Method)(tofloat(a, first), tofloat(b, second));
    };
}

// A method of one float.
template <int32_t (Verlet::*Method)(float)>
auto onefloat(const char* name) {
    return [name](Verlet& self, double value) {
        waitforstep();
        (self.*Method)(tofloat(value, name));
    };
}

// Each field is bound to its member alone. A change that must keep several members in step, such
// as position and velocity, goes through the methods in bindmethods.
void bindfields(ParticleClass& cls) {
    readonlyfield<Verlet>(cls, "index", &Verlet::index, "Position in World.particles (index).");
    floatfield<Verlet>(cls, "x", &Verlet::X, "Current position x, world units (X).");
    floatfield<Verlet>(cls, "y", &Verlet::Y, "Current position y (Y).");
    floatfield<Verlet>(cls, "previous_x", &Verlet::OX, "Previous position x (OX).");
    floatfield<Verlet>(cls, "previous_y", &Verlet::OY, "Previous position y (OY).");
    // This records what the last integration applied. To steer a particle, use set_velocity, which
    // moves the previous position; the velocity is the difference of the two positions.
    floatfield<Verlet>(cls, "vx", &Verlet::VX,
                       "x velocity applied by the last integration, units per step (VX).");
    floatfield<Verlet>(cls, "vy", &Verlet::VY, "y velocity applied by the last integration (VY).");
    floatfield<Verlet>(cls, "radius", &Verlet::Siz, "Radius, world units (Siz).");
    intfield<Verlet>(cls, "collided", &Verlet::Collided,
                     "1 once the segment pass pushed it this step (Collided).");
    intfield<Verlet>(cls, "id", &Verlet::ID, "Collision group: equal IDs never collide (ID).");
    floatfield<Verlet>(cls, "mass", &Verlet::mass, "Mass, expected positive (mass).");
    intfield<Verlet>(cls, "active", &Verlet::active,
                     "1 moves; 0 stays put but still collides (active).");
    floatfield<Verlet>(cls, "fricap", &Verlet::fricap,
                       "Velocity factor for the next integration, lowered by contacts (fricap).");
    floatfield<Verlet>(cls, "friccr", &Verlet::friccr,
                       "Friction coefficient this particle gives to a contact (friccr).");
    intfield<Verlet>(cls, "done", &Verlet::done, "Mark of the particle pass (done).");
    intfield<Verlet>(cls, "hidden", &Verlet::hidden,
                     "1 drawn, 0 not drawn: the engine's own sense, set by hide() and show() "
                     "(hidden).");
    intfield<Verlet>(cls, "ghost", &Verlet::ghost, "1: takes part in no collision (ghost).");
    recordfield<Verlet>(cls, "image", &Verlet::image,
                        "Image drawn in place of the circle, or None (image).");
    floatfield<Verlet>(cls, "angle", &Verlet::angle,
                       "Drawing rotation, degrees clockwise on the window (angle).");
    floatfield<Verlet>(cls, "alpha", &Verlet::alph, "Drawing alpha, 0 to 1 (alph).");
    floatfield<Verlet>(cls, "scale_x", &Verlet::sclx, "Drawing scale along x (sclx).");
    floatfield<Verlet>(cls, "scale_y", &Verlet::scly, "Drawing scale along y (scly).");
    intfield<Verlet>(cls, "r", &Verlet::r, "Drawing colour, red (r).");
    intfield<Verlet>(cls, "g", &Verlet::g, "Drawing colour, green (g).");
    intfield<Verlet>(cls, "b", &Verlet::b, "Drawing colour, blue (b).");
    intfield<Verlet>(cls, "blend_mode", &Verlet::blendmode,
                     "Drawing blend mode, 1 to 5 (blendmode).");
}

void bindmethods(ParticleClass& cls) {
    // Velocity is kept by shifting both positions: a particle at x 10 with previous x 8 set to 50
    // gets previous x 48. Fractions are refused with TypeError; they can be written to x and
    // previous_x.
    cls.def(
        "set_position",
        [](Verlet& self, int32_t x, int32_t y) {
            waitforstep();
            self.setposition(x, y);
        },
        py::arg("x"), py::arg("y"), "Places it at whole coordinates, keeping its velocity.");
    // Here the previous position stays: from x 10 and previous x 8, moving by 5 gives x 15 and a
    // velocity of 7 instead of 2.
    cls.def(
        "move",
        [](Verlet& self, int32_t dx, int32_t dy) {
            waitforstep();
            self.move(dx, dy);
        },
        py::arg("dx"), py::arg("dy"),
        "Shifts the current position only, so the shift also becomes velocity.");
    cls.def("hide", plain<Verlet, &Verlet::hide>(), "No longer drawn (hidden 0).");
    cls.def("show", plain<Verlet, &Verlet::show>(), "Drawn again (hidden 1).");
    cls.def("set_friction", onefloat<&Verlet::setfriction>("friction"), py::arg("friction"),
            "Sets friccr, the friction it gives to a contact.");
    cls.def("set_mass", onefloat<&Verlet::setmass>("mass"), py::arg("mass"),
            "Sets the mass, unchecked.");
    cls.def("activate", plain<Verlet, &Verlet::activate>(), "Moves again (active 1).");
    cls.def("deactivate", plain<Verlet, &Verlet::deactivate>(),
            "Stays put but still collides (active 0).");
    cls.def("set_ghost", plain<Verlet, &Verlet::setghost>(), "Takes part in no collision.");
    cls.def("unghost", plain<Verlet, &Verlet::unghost>(), "Collides again.");
    cls.def("set_radius", onefloat<&Verlet::setradius>("radius"), py::arg("radius"),
            "Sets the radius; World.max_diameter stays as it is.");
    // At x 10, a vx of 3 puts the previous x at 7 and leaves x alone, so the particle does not
    // jump. add_velocity with 2 would then move it on to 5.
    cls.def("set_velocity", twofloats<&Verlet::setvelocity>("vx", "vy"), py::arg("vx"),
            py::arg("vy"), "Sets the velocity (units per step) by moving the previous position.");
    cls.def("add_velocity", twofloats<&Verlet::addvelocity>("vx", "vy"), py::arg("vx"),
            py::arg("vy"), "Adds to the velocity by moving the previous position.");
    cls.def(
        "attach_image",
        [](Verlet& self, std::shared_ptr<platform::Image> image) {
            waitforstep();
            self.attachimage(std::move(image));
        },
        py::arg("image").none(true),
        "Draws the image in place of the circle; None for the circle.");
    cls.def("rotate", onefloat<&Verlet::rotate>("degrees"), py::arg("degrees"),
            "Adds degrees to the drawing rotation.");
    cls.def("set_angle", onefloat<&Verlet::setangle>("degrees"), py::arg("degrees"),
            "Sets the drawing rotation, degrees.");
    cls.def(
        "set_blend",
        [](Verlet& self, int32_t mode) {
            waitforstep();
            self.blend(mode);
        },
        py::arg("mode"), "Sets blend_mode, unchecked.");
    cls.def(
        "set_color",
        [](Verlet& self, int32_t red, int32_t green, int32_t blue) {
            waitforstep();
            self.color(red, green, blue);
        },
        py::arg("r"), py::arg("g"), py::arg("b"), "Sets r, g and b, unchecked.");
    cls.def("set_scale", twofloats<&Verlet::scale>("scale_x", "scale_y"), py::arg("scale_x"),
            py::arg("scale_y"), "Sets scale_x and scale_y, unchecked.");
    cls.def("set_alpha", onefloat<&Verlet::alpha>("alpha"), py::arg("alpha"),
            "Sets alpha, unchecked.");
    cls.def(
        "remove",
        [](Verlet& self) {
            requireworld();
            self.remove();
            // Runs after the removal, when the particle is already out of the registry; before it,
            // the particle would still count as registered.
            unpinremoved();
        },
        "Takes it out of World.particles; constraints and segments naming it keep it.");
    cls.def(
        "update",
        [](Verlet& self) {
            waitforstep();
            // The qualified name turns virtual dispatch off. A plain self.update() would reach the
            // Python override again, and an override that calls super().update() would recurse
            // without end.
            self.Verlet::update();
        },
        "One step of the engine's position-Verlet integration. A Python class's own update\n"
        "replaces it in every step, and may call it as super().update().");
    // This and the next method depend on the world, its bounds and its segments, and not on the
    // particle alone. They therefore ask for the world, where update only waits for the step.
    cls.def(
        "clamp_to_bounds",
        [](Verlet& self) {
            requireworld();
            physics::clamptobounds(self);
        },
        "Moves it back inside the world bounds, as the step does.");
    cls.def(
        "collide_with_segments",
        [](Verlet& self) {
            requireworld();
            physics::collidewithpolysegs(self);
        },
        "Keeps it off every segment, in registry order, as the segment pass does.");
    cls.def(
        "wake",
        [](const Verlet& self) {
            requireworld();
            physics::wake(self);
        },
        "Wakes its island now (World.settings.sleep_islands).");
    cls.def_property_readonly(
        "sleeping",
        [](const Verlet& self) {
            requireworld();
            // The engine answers with an integer; the comparison makes it a Python bool.
            return physics::sleeping(self) != 0;
        },
        "Whether it is registered and sleeps.");
    cls.def_property_readonly(
        "registered",
        [](const Verlet& self) {
            waitforstep();
            return registered(self);
        },
        "Whether World.particles holds it.");
}

}  // namespace

void bindparticle(py::module_& m) {
    ParticleClass cls(
        m, "Particle",
        R"(A particle: a circle with a current and a previous position (the engine's Verlet).

Particle(x, y, radius, mass, id, ...) is Verlet::Create: it registers the new
particle in World.particles. Its velocity is the difference of the two
positions, in world units per step; it starts moving by (-offset_x, -offset_y)
per step. A class derived from Particle in Python may give its own update(),
which every step calls in place of the engine's integration.)");
    // The constructor is bound by hand instead of through py::init because create needs the Python
    // instance, both to see its class and to pin it. The offsets are signed backwards: at x 10, an
    // offset_x of 2 puts the previous x at 12, so the first velocity is -2.
    cls.def("__init__", &create, py::detail::is_new_style_constructor(), py::arg("x"), py::arg("y"),
            py::arg("radius"), py::arg("mass"), py::arg("id"), py::arg("active") = 1,
            py::arg("offset_x") = 0.0, py::arg("offset_y") = 0.0, py::arg("friction") = 0.0);
    bindfields(cls);
    bindmethods(cls);
    identity<Verlet>(cls);
    // Takes the Python object so that a derived class prints under its own name; the cast reads
    // the particle in place.
    cls.def("__repr__", [](py::handle self) {
        waitforstep();
        const Verlet& p = self.cast<const Verlet&>();
        return describe(self, py::str("index={}, x={!r}, y={!r}, radius={!r}, mass={!r}, id={}")
                                  .format(p.index, p.X, p.Y, p.Siz, p.mass, p.ID));
    });
}

}  // namespace verletworld
