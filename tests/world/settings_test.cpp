/*
 * Checks the engine's global settings: their starting values, what the setters store, and which of
 * them a shutdown or a world reset puts back. The fixture shuts down and initialises the engine
 * before each test, so values changed in one do not reach the next.
 */
#include <gtest/gtest.h>

#include <physics/physics.h>

#include "support/fresh_world.h"

using namespace physics;

using Settings = FreshWorld;

TEST_F(Settings, StartValues) {
    for (int32_t edge : {boundsleft, boundstop, boundsright, boundsbottom, activeleft, activetop,
                         activeright, activebottom}) {
        EXPECT_EQ(edge, 0);
    }
    EXPECT_EQ(viewx, 0.0f);
    EXPECT_EQ(viewy, 0.0f);
    EXPECT_EQ(zoomx, 1.0f);
    EXPECT_EQ(zoomy, 1.0f);
    EXPECT_EQ(damping, 0.998f);
    EXPECT_EQ(gravityx, 0.0f);
    EXPECT_EQ(gravityy, 0.07f);
    EXPECT_EQ(collisionresponse, 1.0f);
    EXPECT_EQ(iterations, 20);
    EXPECT_EQ(contactpasses, 1);
    EXPECT_EQ(separatecoincident, 0);
    EXPECT_EQ(substeps, 1);
    EXPECT_EQ(sweepsegments, 0);
}

TEST_F(Settings, ShutdownPutsTheContactQualityBack) {
    // Each value differs from its starting one, so a setting that the shutdown missed would show.
    contactpasses = 6;
    separatecoincident = 1;
    substeps = 4;
    sweepsegments = 1;
    shutdownphysics();
    EXPECT_EQ(contactpasses, 1);
    EXPECT_EQ(separatecoincident, 0);
    EXPECT_EQ(substeps, 1);
    EXPECT_EQ(sweepsegments, 0);
}

TEST_F(Settings, RectangleSettersStoreEdges) {
    // The last two arguments are a width and a height, stored as edges: -20 + 1024 gives a right
    // edge of 1004.
    setbounds(-20, 0, 1024, 768);
    EXPECT_EQ(boundsleft, -20);
    EXPECT_EQ(boundstop, 0);
    EXPECT_EQ(boundsright, 1004);
    EXPECT_EQ(boundsbottom, 768);
    // Sizes are not held to positive values: a width of -10 puts the right edge at 5 - 10 = -5,
    // left of the left edge, and a height of 0 makes top and bottom equal.
    setactivearea(5, 6, -10, 0);
    EXPECT_EQ(activeleft, 5);
    EXPECT_EQ(activetop, 6);
    EXPECT_EQ(activeright, -5);
    EXPECT_EQ(activebottom, 6);
}

TEST_F(Settings, ViewAndZoom) {
    // Scrolling adds to the view, so two calls give 40, while `setview` below replaces it.
    scrollview(20, 0);
    scrollview(20, 0);
    EXPECT_EQ(viewx, 40.0f);
    EXPECT_EQ(viewy, 0.0f);
    setview(5, 5);
    EXPECT_EQ(viewx, 5.0f);
    EXPECT_EQ(viewy, 5.0f);
    setzoom(2.0f, 0.5f);
    EXPECT_EQ(zoomx, 2.0f);
    EXPECT_EQ(zoomy, 0.5f);
}

TEST_F(Settings, ResetworldFitsTheWindowAndKeepsTheDynamics) {
    // Everything is moved off its starting value first: the rectangles, view and zoom must come
    // back, the four dynamics settings must stay.
    setbounds(1, 2, 3, 4);
    setactivearea(1, 2, 3, 4);
    setview(7, 8);
    setzoom(3, 3);
    gravityy = 0.1f;
    damping = 0.9f;
    collisionresponse = 0.5f;
    iterations = 3;
    resetworld();  // no window: the window's size is 0 by 0
    for (int32_t edge : {boundsleft, boundstop, boundsright, boundsbottom, activeleft, activetop,
                         activeright, activebottom}) {
        EXPECT_EQ(edge, 0);
    }
    EXPECT_EQ(viewx, 0.0f);
    EXPECT_EQ(zoomx, 1.0f);
    EXPECT_EQ(zoomy, 1.0f);
    EXPECT_EQ(zoomcentrex, 0.0f);
    EXPECT_EQ(gravityy, 0.1f);
    EXPECT_EQ(damping, 0.9f);
    EXPECT_EQ(collisionresponse, 0.5f);
    EXPECT_EQ(iterations, 3);
}
