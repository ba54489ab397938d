/// \file
/// The particle, Verlet.
#pragma once

#include <cstdint>
#include <memory>

#include "physics/api.h"
#include "physics/world.h"
#include "platform/graphics.h"

namespace physics {

/// The engine's only moving body, a circle with a current and a previous
/// position. Its velocity is the difference of the two (world units per step).
/// Its methods are virtual, in method-table order, and each returns 0; the
/// particle pass calls update virtually, so a derived type can replace it.
class PHYSICS_API Verlet {
public:
    virtual ~Verlet() = default;

    /// Makes a particle, registers it in `verlets` and raises `maxdiameter`
    /// when its diameter is the largest so far. The previous position is
    /// (x + offsetx, y + offsety), so the particle starts moving by
    /// (-offsetx, -offsety) per step. A type derived from Verlet is created the
    /// same way: `Verlet::Create<MyParticle>(...)`.
    template <class Derived = Verlet>
    static std::shared_ptr<Derived> Create(float x, float y, float radius, float mass, int32_t id,
                                           int32_t active, float offsetx, float offsety,
                                           float friction) {
        auto particle = std::make_shared<Derived>();
        initialise(particle, x, y, radius, mass, id, active, offsetx, offsety, friction);
        return particle;
    }

    // Methods in method-table order; each returns 0.
    /// Places the particle at whole coordinates keeping its velocity.
    virtual int32_t setposition(int32_t x, int32_t y);
    /// Shifts the current position only, so the shift also becomes velocity.
    virtual int32_t move(int32_t dx, int32_t dy);
    /// No longer drawn (`hidden` 0).
    virtual int32_t hide();
    /// Drawn again (`hidden` 1).
    virtual int32_t show();
    /// Sets friccr, the friction it gives to a contact.
    virtual int32_t setfriction(float f);
    /// Sets the mass, unchecked.
    virtual int32_t setmass(float m);
    /// Moves again (`active` 1).
    virtual int32_t activate();
    /// Stays put but still collides (`active` 0).
    virtual int32_t deactivate();
    /// Takes part in no collision.
    virtual int32_t setghost();
    /// Collides again.
    virtual int32_t unghost();
    /// Sets the radius, Siz. Leaves `maxdiameter` as it is: a grown particle
    /// may be missed by the collision passes' distance test.
    virtual int32_t setradius(float r);
    /// Sets the velocity (world units per step) by moving the previous position.
    virtual int32_t setvelocity(float vx, float vy);
    /// Adds to the velocity (world units per step) by moving the previous position.
    virtual int32_t addvelocity(float vx, float vy);
    /// Draws the image in place of the circle; null for the circle again.
    virtual int32_t attachimage(std::shared_ptr<platform::Image> img);
    /// Adds degrees to the drawing rotation.
    virtual int32_t rotate(float a);
    /// Sets the drawing rotation (degrees).
    virtual int32_t setangle(float a);
    /// Sets blendmode, unchecked.
    virtual int32_t blend(int32_t mode);
    /// Sets r, g and b, unchecked.
    virtual int32_t color(int32_t red, int32_t green, int32_t blue);
    /// Sets sclx and scly, unchecked.
    virtual int32_t scale(float sx, float sy);
    /// Sets alph, unchecked.
    virtual int32_t alpha(float a);
    /// Takes the particle out of `verlets`; constraints and segments that name
    /// it keep it. Removing a particle that is not registered does nothing.
    virtual int32_t remove();
    /// One step of position-Verlet integration.
    virtual int32_t update();

    int32_t index = 0;     ///< position in `verlets`
    float X = 0.0f;        ///< current position x (world units)
    float Y = 0.0f;        ///< current position y
    float OX = 0.0f;       ///< previous position x (world units)
    float OY = 0.0f;       ///< previous position y
    float VX = 0.0f;       ///< x velocity applied by the last integration (units per step)
    float VY = 0.0f;       ///< y velocity applied by the last integration
    float Siz = 0.0f;      ///< radius (world units)
    int32_t Collided = 0;  ///< 1 once the segment pass pushed it this step
    int32_t ID = 0;        ///< collision group: equal IDs never collide
    float mass = 0.0f;     ///< expected positive
    int32_t active = 1;    ///< 1 moves; 0 stays put but still collides
    float fricap = 0.0f;   ///< velocity factor for the next integration, lowered by contacts
    float friccr = 0.0f;   ///< friction coefficient this particle gives to a contact
    int32_t done = 0;      ///< mark of the particle pass
    int32_t hidden = 0;    ///< 1 drawn, 0 not drawn
    int32_t ghost = 0;     ///< 1: takes part in no collision
    std::shared_ptr<platform::Image> image;  ///< drawn in place of the circle when set
    float angle = 0.0f;  ///< drawing rotation (degrees, clockwise on the window)
    float alph = 1.0f;   ///< drawing alpha, 0 to 1
    float sclx = 1.0f;   ///< drawing scale along x
    float scly = 1.0f;   ///< drawing scale along y
    int32_t r = 255;     ///< drawing colour, red
    int32_t g = 255;     ///< drawing colour, green
    int32_t b = 255;     ///< drawing colour, blue
    int32_t blendmode = platform::alphablend;  ///< drawing blend mode, 1 to 5
    std::shared_ptr<shiftgrid> SG;             ///< grid cell; the engine leaves it empty

private:
    static void initialise(const std::shared_ptr<Verlet>& particle, float x, float y, float radius,
                           float mass, int32_t id, int32_t active, float offsetx, float offsety,
                           float friction);
};

}  // namespace physics
