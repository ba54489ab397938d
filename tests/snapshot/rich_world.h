// A world with every kind of record and every way the engine holds one:
// particles plain, derived (with and without state of their own), hidden,
// ghost, inactive, coincident and not finite; constraints rigid, elastic,
// breakable, solid, hidden and with a null end; segments; exclusions;
// collision areas; constraint images; contact records waiting to be
// applied; and records taken out of their registries but still named, by
// other records or by the application alone.
#pragma once

#include <memory>

#include <physics/physics.h>

#include "world_account.h"

// Rises by its own lift: a particle type with state of its own.
class Floater : public physics::Verlet {
public:
    float lift = 0.0f;  // world units per step per step
    int32_t update() override {
        addvelocity(0.0f, -lift);
        return Verlet::update();
    }
};

// Turns as it moves: a particle type with nothing of its own to save.
class Spinner : public physics::Verlet {
public:
    int32_t update() override {
        rotate(3.0f);
        return Verlet::update();
    }
};

class RichWorld {
public:
    RichWorld();

    // Builds everything in the current, initialised world.
    void build();
    // Registers Floater (its lift as four bytes) and Spinner, and names the
    // two images "crate" and "ball".
    physics::SnapshotHooks hooks() const;
    AccountNames names() const;

    std::shared_ptr<platform::Image> crate;
    std::shared_ptr<platform::Image> ball;

    // Out of their registries or lists; the first two still named by records.
    std::shared_ptr<physics::Verlet> removedend;             // two constraints' end
    std::shared_ptr<physics::Constraint> removedconstraint;  // solid, an image's, a contact's
    // (and a removed particle that only a contact record names)
    // Out of every registry and named by nothing but the application.
    std::shared_ptr<physics::Verlet> loneparticle;
    std::shared_ptr<physics::Polyseg> removedsegment;
    std::shared_ptr<physics::CollisionArea> removedarea;
    std::shared_ptr<physics::PhysicsImage> removedpicture;
    std::shared_ptr<physics::IDexc> removedexclusion;
};

// The Floater's own state as it saves it: its lift's four bytes.
bool loadlift(Floater& floater, std::span<const std::uint8_t> bytes);
