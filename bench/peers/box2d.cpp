/*
 * Builds the rain and the cloth as Box2D worlds and wraps each in a Run. Lengths are multiplied by
 * scale on the way in and divided by it in discs on the way out, so the rain's figures come back
 * in world units. The world sits in a shared holder that is empty until the build function fills
 * it; the step and figures functions read the same holder, so build has to run before them.
 */
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include <scenes/cloth.h>
#include <scenes/rain.h>
#include "peers.h"
#include "pilequality.h"

namespace bench::peers {

namespace {

// A radius of 3 units becomes 0.3 metres.
constexpr float scale = 0.1f;  // metres per world unit
// With this step the gravity below comes to 0.1 * 0.1 * 3600 = 36 metres per second squared.
constexpr float stepseconds = 1.0f / 60.0f;
// Our gravity is 0.1 units per step per step.
constexpr float gravity = 0.1f * scale / (stepseconds * stepseconds);

// Gravity is positive because y grows downwards here. With sleeping off, a pile at rest is still
// solved on each step, so its step time stays that of the full work.
std::unique_ptr<b2World> newworld() {
    auto world = std::make_unique<b2World>(b2Vec2(0.0f, gravity));
    world->SetAllowSleeping(false);
    world->SetContinuousPhysics(false);
    return world;
}

// Takes position, radius and mass in world units and scales the lengths itself. The world owns the
// body returned, so the pointer is good only as long as that world.
b2Body* ball(b2World& world, float x, float y, float radius, float mass, b2BodyType type,
             int16_t group) {
    b2BodyDef body;
    body.type = type;
    body.position.Set(x * scale, y * scale);
    b2Body* made = world.CreateBody(&body);
    b2CircleShape circle;
    circle.m_radius = radius * scale;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    // Box2D works a body's mass out from density and area, so dividing the mass by the circle's
    // area gives a dynamic body the mass asked for.
    fixture.density = mass / (b2_pi * circle.m_radius * circle.m_radius);
    // Box2D mixes two frictions as the square root of their product, so two of these circles meet
    // at 0.075.
    fixture.friction = 0.075f;
    // Two fixtures that share a negative group never collide; 0 leaves the decision to the
    // ordinary filter. The cloth passes -1, the rain 0.
    fixture.filter.groupIndex = group;
    // CreateFixture copies the shape, so the local circle may go out of scope.
    made->CreateFixture(&fixture);
    return made;
}

// The moving circles, in our units.
std::vector<Disc> discs(const b2World& world) {
    std::vector<Disc> found;
    for (const b2Body* body = world.GetBodyList(); body != nullptr; body = body->GetNext()) {
        // Leaves out static bodies, such as the ground that holds the rain's walls.
        if (body->GetType() != b2_dynamicBody) continue;
        const b2Vec2 at = body->GetPosition();
        // Each body made by ball has one fixture, a circle, so the first fixture's shape radius is
        // the particle's. Speed goes from metres per second to units per step: 6 m/s is 0.1 metres
        // a step, or 1 unit.
        const double radius = body->GetFixtureList()->GetShape()->m_radius;
        found.push_back({at.x / scale, at.y / scale, radius / scale,
                         body->GetLinearVelocity().Length() * stepseconds / scale});
    }
    return found;
}

Run stepping(std::shared_ptr<std::unique_ptr<b2World>> world, std::function<void()> build) {
    return {std::move(build), whole([world] { (*world)->Step(stepseconds, 8, 3); })};
}

}  // namespace

Run box2drain(int count) {
    auto world = std::make_shared<std::unique_ptr<b2World>>();
    Run run = stepping(world, [world, count] {
        *world = newworld();
        b2World& w = **world;
        const scenes::RainLayout layout = scenes::rainlayout(count);
        b2BodyDef groundbody;
        b2Body* ground = w.CreateBody(&groundbody);
        const b2Vec2 corners[] = {{layout.left, layout.top},
                                  {layout.left, layout.floor},
                                  {layout.right, layout.floor},
                                  {layout.right, layout.top}};
        // Four corners give three edges, left wall, floor and right wall; the top stays open.
        for (int k = 0; k < 3; ++k) {
            b2EdgeShape edge;
            edge.SetTwoSided(scale * corners[k], scale * corners[k + 1]);
            ground->CreateFixture(&edge, 0.0f);
        }
        for (int i = 0; i < count; ++i) {
            // The particles fill rows from left to right: with 10 columns, particle 23 would land
            // in column 3 of row 2.
            ball(w, layout.firstx + (i % layout.columns) * layout.spacing,
                 layout.firsty + (i / layout.columns) * layout.spacing, layout.radius, layout.mass,
                 b2_dynamicBody, 0);
        }
    });
    run.figures = [world, count] {
        return asfigures(pilequality(discs(**world), scenes::rainlayout(count)));
    };
    return run;
}

Run box2dcloth(int size) {
    auto world = std::make_shared<std::unique_ptr<b2World>>();
    return stepping(world, [world, size] {
        *world = newworld();
        b2World& w = **world;
        const scenes::ClothLayout layout = scenes::clothlayout(size);
        std::vector<b2Body*> grid(static_cast<size_t>(size) * size);
        for (int row = 0; row < size; ++row) {
            for (int column = 0; column < size; ++column) {
                // The top row is static and so holds the cloth up.
                grid[row * size + column] = ball(
                    w, layout.left + column * layout.spacing, layout.top + row * layout.spacing,
                    layout.radius, layout.mass, row == 0 ? b2_staticBody : b2_dynamicBody, -1);
            }
        }
        const auto join = [&w](b2Body* a, b2Body* b) {
            b2DistanceJointDef joint;
            // Initialize takes the joint's length from the distance between the two anchors, so
            // the cloth starts with its joints neither stretched nor pressed.
            joint.Initialize(a, b, a->GetPosition(), b->GetPosition());
            w.CreateJoint(&joint);
        };
        for (int row = 0; row < size; ++row) {
            for (int column = 0; column < size; ++column) {
                b2Body* here = grid[row * size + column];
                // Joining only to the right and downwards makes each link once: a cloth of size 3
                // gets 6 links across and 6 down.
                if (column + 1 < size) join(here, grid[row * size + column + 1]);
                if (row + 1 < size) join(here, grid[(row + 1) * size + column]);
            }
        }
    });
}

}  // namespace bench::peers
