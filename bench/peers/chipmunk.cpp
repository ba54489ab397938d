/*
 * Builds the rain as a Chipmunk space and wraps it in a Run with a step function and a figures
 * function. Lengths go in unscaled, so only speeds need turning, from units per second to units
 * per step. The space sits in a shared holder that the build function fills and the other two
 * read, so build has to come first; building again replaces the old space and frees it.
 */
#include <chipmunk/chipmunk.h>

#include <memory>
#include <vector>

#include <scenes/cloth.h>
#include <scenes/rain.h>
#include "peers.h"
#include "pilequality.h"

namespace bench::peers {

namespace {

constexpr double stepseconds = 1.0 / 60.0;
// Comes to 0.1 * 3600 = 360 units per second squared.
constexpr double gravity = 0.1 / (stepseconds * stepseconds);  // 0.1 units per step per step

// The space and everything in it, freed together.
struct Space {
    // Chipmunk does not free the shapes and bodies added to a space along with it, so the lists
    // below keep the pointers for the destructor.
    cpSpace* space = cpSpaceNew();
    std::vector<cpShape*> shapes;
    std::vector<cpBody*> bodies;

    ~Space() {
        // The space goes first, while the shapes and bodies it still points to exist, and the
        // bodies go last, because the shapes refer to them.
        cpSpaceFree(space);
        for (cpShape* shape : shapes) cpShapeFree(shape);
        for (cpBody* body : bodies) cpBodyFree(body);
    }
};

}  // namespace

Run chipmunkrain(int count) {
    auto holder = std::make_shared<std::unique_ptr<Space>>();
    Run run{
        [holder, count] {
            *holder = std::make_unique<Space>();
            Space& s = **holder;
            const scenes::RainLayout layout = scenes::rainlayout(count);
            cpSpaceSetGravity(s.space, cpv(0.0, gravity));
            cpSpaceSetIterations(s.space, 10);
            // The hash's cells are one particle diameter wide, and its table is sized at two cells
            // a particle.
            cpSpaceUseSpatialHash(s.space, 2.0 * layout.radius, 2 * count);
            const cpVect corners[] = {cpv(layout.left, layout.top), cpv(layout.left, layout.floor),
                                      cpv(layout.right, layout.floor),
                                      cpv(layout.right, layout.top)};
            for (int k = 0; k < 3; ++k) {
                // Three segments of no thickness on the space's own static body: left wall, floor
                // and right wall. That body belongs to the space and so is not listed in bodies.
                cpShape* wall = cpSegmentShapeNew(cpSpaceGetStaticBody(s.space), corners[k],
                                                  corners[k + 1], 0.0);
                // Chipmunk multiplies the frictions of two touching shapes, so 0 here makes the
                // walls and floor frictionless whatever the circles have.
                cpShapeSetFriction(wall, 0.0);
                s.shapes.push_back(cpSpaceAddShape(s.space, wall));
            }
            // An inner radius of 0 means a solid disc, half the mass times the radius squared:
            // mass 1 and radius 3 would give 4.5. The particles are alike, so one value serves
            // them all.
            const double moment = cpMomentForCircle(layout.mass, 0.0, layout.radius, cpvzero);
            for (int i = 0; i < count; ++i) {
                cpBody* body = cpSpaceAddBody(s.space, cpBodyNew(layout.mass, moment));
                cpBodySetPosition(body, cpv(layout.firstx + (i % layout.columns) * layout.spacing,
                                            layout.firsty + (i / layout.columns) * layout.spacing));
                cpShape* circle = cpCircleShapeNew(body, layout.radius, cpvzero);
                cpShapeSetFriction(circle, 0.075);
                s.bodies.push_back(body);
                s.shapes.push_back(cpSpaceAddShape(s.space, circle));
            }
        },
        whole([holder] { cpSpaceStep((*holder)->space, stepseconds); })};
    run.figures = [holder, count] {
        const scenes::RainLayout layout = scenes::rainlayout(count);
        std::vector<Disc> discs;
        for (cpBody* body : (*holder)->bodies) {
            const cpVect at = cpBodyGetPosition(body);
            // A speed of 60 units per second is 1 unit per step.
            discs.push_back(
                {at.x, at.y, layout.radius, cpvlength(cpBodyGetVelocity(body)) * stepseconds});
        }
        return asfigures(pilequality(discs, layout));
    };
    return run;
}

}  // namespace bench::peers
