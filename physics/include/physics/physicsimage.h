/// \file
/// Pictures that ride on constraints, PhysicsImage.
#pragma once

#include <cstdint>
#include <memory>

#include "physics/api.h"
#include "physics/world.h"

namespace platform {
class Image;
}

namespace physics {

class Constraint;

/// A picture that rides on a constraint, drawn at the midpoint of its two
/// particles and turning as the constraint turns, with its own colour, alpha,
/// scale and blend mode. drawphysicsimages (render.h) draws them all.
class PHYSICS_API PhysicsImage {
public:
    /// Lists a new image at the end of `imagelist`. With `measurerotation`
    /// exactly 1 the rotation offset is the constraint's angle now, so the
    /// image starts unrotated and then turns by as much as its constraint
    /// turns; with any other value the offset is 0. The remaining arguments
    /// are stored unchecked in the fields of the same names. A null constraint
    /// (or, when measuring, a null end) throws std::invalid_argument.
    static std::shared_ptr<PhysicsImage> Create(std::shared_ptr<Constraint> c,
                                                std::shared_ptr<platform::Image> image, int32_t r,
                                                int32_t g, int32_t b, float alph, float sclx,
                                                float scly, int32_t blendmode,
                                                int32_t measurerotation);

    /// Adds whole degrees to the rotation offset.
    int32_t rotate(int32_t degrees);
    /// Sets sclx and scly, unchecked.
    int32_t scale(float sx, float sy);
    /// Sets alph, unchecked.
    int32_t alpha(float a);
    /// Sets blendmode, unchecked.
    int32_t blend(int32_t mode);
    /// Sets r, g and b, unchecked.
    int32_t color(int32_t red, int32_t green, int32_t blue);
    /// Takes the image out of `imagelist`; its constraint is not touched.
    int32_t remove();

    std::shared_ptr<Constraint> c;           ///< followed even after it is removed
    float rotationoffset = 0.0f;             ///< degrees added to the drawing rotation
    std::shared_ptr<platform::Image> image;  ///< an image without one is not drawn
    float alph = 0.0f;                       ///< drawing alpha, 0 to 1
    int32_t r = 0;                           ///< drawing colour, red, 0 to 255
    int32_t g = 0;                           ///< drawing colour, green
    int32_t b = 0;                           ///< drawing colour, blue
    float sclx = 0.0f;                       ///< drawing scale along x
    float scly = 0.0f;                       ///< drawing scale along y
    int32_t blendmode = 0;                   ///< the drawing layer's blend mode, 1 to 5
};

/// The constraint's angle in degrees, -180 to 180, from its particles'
/// current positions: atan2(v1.X - v2.X, v1.Y - v2.Y), so 0 when v1 is
/// straight below v2 and 90 when v1 is straight to the right of v2.
PHYSICS_API float constraintangle(const Constraint& c);

}  // namespace physics
