// ConstraintImage: the engine's PhysicsImage, a picture riding on a
// constraint, and constraint_angle.
#include <physics/constraint.h>
#include <physics/physicsimage.h>
#include <physics/verlet.h>
#include <platform/image.h>

#include "binding.h"
#include "records.h"

namespace py = pybind11;
using physics::Constraint;

namespace verletworld {

// Binds the picture class and, at the end, the free function constraint_angle, which works on any
// Constraint whether or not a picture rides on it.
void bindconstraintimage(py::module_& m) {
    using physics::PhysicsImage;
    py::class_<PhysicsImage, std::shared_ptr<PhysicsImage>> cls(
        m, "ConstraintImage",
        "A picture that rides on a constraint, drawn at its middle and turning as it turns\n"
        "(the engine's PhysicsImage).\n\n"
        "ConstraintImage(constraint, image, ...) is PhysicsImage::Create: it lists the picture\n"
        "at the end of World.constraint_images. measure_rotation 1 starts it unrotated.",
        py::is_final());
    // The defaults draw the picture in its own colours: white, full alpha, scale 1. Both None
    // arguments are passed on to Create instead of being refused by pybind11. measure_rotation
    // matters only to Create, as no attribute exposes it; a later change of angle goes through
    // rotation_offset or rotate().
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
    // The picture holds its own reference, so removing the constraint from World.constraints does
    // not end its life. ImageTable::ofworld follows this reference for the same reason: the ends
    // may carry images that no list of constraints leads to any more.
    recordfield<PhysicsImage>(cls, "constraint", &PhysicsImage::c,
                              "The constraint it follows, even once removed (c).");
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
    // Adds to the offset, it does not replace it: from 10.5, rotate(20) gives 30.5. The argument
    // is an int32_t, so pybind11 refuses 1.5 with a TypeError; fractions of a degree are set
    // through rotation_offset.
    cls.def(
        "rotate",
        [](PhysicsImage& self, int32_t degrees) {
            waitforstep();
            self.rotate(degrees);
        },
        py::arg("degrees"), "Adds whole degrees to the rotation offset.");
    // Unchecked means that the engine's scale() is given the values without a range test here;
    // both still pass through tofloat first. The error names are those of the Python arguments,
    // scale_x and scale_y, not the lambda's x and y.
    cls.def(
        "set_scale",
        [](PhysicsImage& self, double x, double y) {
            waitforstep();
            self.scale(tofloat(x, "scale_x"), tofloat(y, "scale_y"));
        },
        py::arg("scale_x"), py::arg("scale_y"), "Sets scale_x and scale_y, unchecked.");
    // Carries the set_ prefix because alpha is already the attribute bound above, and a method of
    // the same name on the class would collide with it.
    cls.def(
        "set_alpha",
        [](PhysicsImage& self, double alpha) {
            waitforstep();
            self.alpha(tofloat(alpha, "alpha"));
        },
        py::arg("alpha"), "Sets alpha, unchecked.");
    // The mode goes on as given, even outside the 1 to 5 that the blend_mode attribute documents.
    cls.def(
        "set_blend",
        [](PhysicsImage& self, int32_t mode) {
            waitforstep();
            self.blend(mode);
        },
        py::arg("mode"), "Sets blend_mode, unchecked.");
    // Passes all three channels in one call after a single wait, where assigning r, g and b is
    // three separate attribute writes.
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
    // Takes the constraint by reference, so passing None fails in pybind11 with a TypeError before
    // the body runs; a None end is a different case, handled below.
    m.def(
        "constraint_angle",
        [](const Constraint& constraint) {
            waitforstep();
            // Tested after the wait and before the call, so constraintangle is reached only with
            // two ends to measure between. A constraint whose v1 was set to None ends here, and
            // Python sees a ValueError.
            if (!constraint.v1 || !constraint.v2) {
                throw std::invalid_argument("constraint_angle: the constraint has a None end");
            }
            return physics::constraintangle(constraint);
        },
        py::arg("constraint"),
        "The constraint's angle in degrees, -180 to 180: 0 when v1 is straight below v2.");
}

}  // namespace verletworld
