// The sandbox's start-up: every world setting, and the scene's particles,
// links and segments in their registry order, against the program's written
// tables rather than against a hash that this same code produced.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <physics/physics.h>
#include <platform/graphics.h>
#include <platform/recording.h>
#include <scenes/sandbox.h>

#include "support/fresh_world.h"

using namespace physics;

// Builds the scene under a recording backend of the window's size. The tests then read the physics
// registries, which are global, and the handles kept in scene.
class SandboxStartUp : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        // The size comes from the installed backend, so the world can be configured only once
        // installed exists; here it gives 1024 by 768.
        scenes::sandbox::configureworld(platform::graphicswidth(), platform::graphicsheight());
        scene = scenes::sandbox::buildscene();
    }
    platform::RecordingBackend screen{1024, 768};  // the program's window
    // Declared after screen so that it is destroyed first, while the recorder it refers to still
    // exists.
    platform::ScopedBackend installed{screen};
    scenes::sandbox::Scene scene;
};

TEST_F(SandboxStartUp, WorldSettings) {
    struct Setting {
        const char* name;
        double value;
        double expected;
    };
    for (const Setting& s : {
             // The bounds are the window moved left by the view offset of 20: 0 - 20 = -20 and
             // 1024 - 20 = 1004. The active area is expected to be the same rectangle.
             Setting{"boundsleft", double(boundsleft), -20},
             Setting{"boundstop", double(boundstop), 0},
             Setting{"boundsright", double(boundsright), 1004},
             Setting{"boundsbottom", double(boundsbottom), 768},
             Setting{"activeleft", double(activeleft), -20},
             Setting{"activetop", double(activetop), 0},
             Setting{"activeright", double(activeright), 1004},
             Setting{"activebottom", double(activebottom), 768},
             Setting{"viewx", viewx, 20},
             Setting{"viewy", viewy, 0},
             Setting{"zoomx", zoomx, 1},
             Setting{"zoomy", zoomy, 1},
             Setting{"zoomcentrex", zoomcentrex, 512},
             Setting{"zoomcentrey", zoomcentrey, 384},
             Setting{"damping", damping, 0.998f},
             Setting{"gravityx", gravityx, 0},
             Setting{"gravityy", gravityy, 0.1f},
             Setting{"collisionresponse", collisionresponse, 0.5f},
             Setting{"iterations", double(iterations), 20},
             Setting{"maxdiameter", double(maxdiameter), 21},
         }) {
        EXPECT_EQ(s.value, s.expected) << s.name;
    }
}

TEST_F(SandboxStartUp, ParticlesInRegistryOrder) {
    struct Particle {
        int32_t index;
        float x, y, radius, mass;
        int32_t id, active;
        // offsetx is added to x to give the expected OX; it is 0 in each row, so OX must equal X.
        float offsetx, friction;
    };
    // Particles 0 to 15 are listed in full, then the corners of the block. It has ten columns, x
    // from 700 to 790, of 120 particles, y from 50 to 1240 in steps of 10. The index is 14 + 120 *
    // column + row, so 133 ends the first column, 134 starts the second and 1213 is the last. Each
    // of these has its own id, index - 11.
    const Particle table[] = {
        {0, 100, 650, 10, 20, 1, 1, 0, 0.5f},     // apex
        {1, 50, 700, 10, 20, 1, 0, 0, 0.5f},      // left foot
        {2, 150, 700, 10, 20, 1, 0, 0, 0.5f},     // right foot
        {3, 0, 650, 5, 1, 1, 1, 0, 0},            // arm tip
        {4, 130, 650, 8, 15, 1, 1, 0, 0},         // weight top
        {5, 140, 660, 8, 15, 1, 1, 0, 0},         // weight right
        {6, 120, 660, 8, 15, 1, 1, 0, 0},         // weight left
        {7, 0, 670, 5, 0.1f, 2, 1, 0, 0.2f},      // load top
        {8, 5, 675, 5, 0.1f, 2, 1, 0, 0.2f},      // load right
        {9, -5, 675, 5, 0.1f, 2, 1, 0, 0.2f},     // load left
        {10, -20, 710, 0, 1, 0, 0, 0, 0},         // the floor's ends
        {11, 170, 710, 0, 1, 0, 0, 0, 0},         //
        {12, 170, 710, 0, 1, 0, 0, 0, 0},         // the step's ends
        {13, 170, 769, 0, 1, 0, 0, 0, 0},         //
        {14, 700, 50, 3, 0.1f, 3, 1, 0, 0.075f},  // the column, column by column
        {15, 700, 60, 3, 0.1f, 4, 1, 0, 0.075f},
        {133, 700, 1240, 3, 0.1f, 122, 1, 0, 0.075f},
        {134, 710, 50, 3, 0.1f, 123, 1, 0, 0.075f},
        {1213, 790, 1240, 3, 0.1f, 1202, 1, 0, 0.075f},
    };
    // Stops the test on a wrong count, before the table indexes verlets up to 1213.
    ASSERT_EQ(verletcount, 1214);
    for (const Particle& p : table) {
        SCOPED_TRACE(::testing::Message() << "particle " << p.index);
        const Verlet& v = *verlets[p.index];
        EXPECT_EQ(v.index, p.index);
        EXPECT_EQ(v.X, p.x);
        EXPECT_EQ(v.Y, p.y);
        EXPECT_EQ(v.OX, p.x + p.offsetx);
        EXPECT_EQ(v.OY, p.y);
        EXPECT_EQ(v.Siz, p.radius);
        EXPECT_EQ(v.mass, p.mass);
        EXPECT_EQ(v.ID, p.id);
        EXPECT_EQ(v.active, p.active);
        EXPECT_EQ(v.friccr, p.friction);
        // For a particle 1 means drawn, the reverse of a link, where 1 marks the two that are
        // never drawn.
        EXPECT_EQ(v.hidden, 1) << "drawn";
        EXPECT_EQ(v.r + v.g + v.b, 3 * 255) << "white";
    }
    // These compare pointers: the scene must refer to the registered particles themselves, not to
    // others with equal values.
    EXPECT_EQ(scene.armtip, verlets[3]);
    EXPECT_EQ(scene.weighttop, verlets[4]);
    EXPECT_EQ(scene.weightright, verlets[5]);
    EXPECT_EQ(scene.weightleft, verlets[6]);
    // One past the last id given out, 1202.
    EXPECT_EQ(scene.nextid, 1203);
    EXPECT_EQ(scene.sling, scenes::sandbox::Sling::armed);
}

TEST_F(SandboxStartUp, LinksInRegistryOrder) {
    struct Link {
        int32_t first, second;  // particle positions
        int32_t hidden;
    };
    // The order is part of what is tested, since row i is compared with constraints[i]. Within a
    // row the order of the ends counts too, as v1 and v2 are checked separately.
    const Link table[] = {
        {0, 1, 0}, {0, 2, 0}, {1, 2, 0},  // the mount
        {4, 5, 0}, {4, 6, 0}, {5, 6, 0},  // the counterweight
        {3, 0, 1}, {4, 0, 1},             // the lever's pivot, never drawn
        {3, 4, 0},                        // the visible bar
        {8, 9, 0}, {8, 7, 0}, {9, 7, 0},  // the projectile
        {7, 3, 0},                        // the release link
    };
    // Stops here on a wrong count, as the loop and the release link check index up to 12.
    ASSERT_EQ(constraintcount, 13);
    for (int32_t i = 0; i < 13; ++i) {
        SCOPED_TRACE(::testing::Message() << "link " << i);
        const Constraint& c = *constraints[i];
        const Link& expected = table[i];
        EXPECT_EQ(c.index, i);
        EXPECT_EQ(c.v1, verlets[expected.first]);
        EXPECT_EQ(c.v2, verlets[expected.second]);
        EXPECT_EQ(c.hidden, expected.hidden);
        EXPECT_EQ(c.Elasticity, 1.0f);
        EXPECT_EQ(c.breakpoint, 0.0f);
        EXPECT_EQ(c.solid, 0);
        // The expected length is worked out from where the particles stand, which holds because no
        // step has run since the scene was built. Link 0 runs from (100, 650) to (50, 700), so its
        // length is hypot(50, -50), about 70.71.
        const double across = verlets[expected.first]->X - verlets[expected.second]->X;
        const double down = verlets[expected.first]->Y - verlets[expected.second]->Y;
        EXPECT_FLOAT_EQ(c.Length, static_cast<float>(std::hypot(across, down)))
            << "its length when made";
    }
    // The release link is the last one made, joining the load's top, particle 7, to the arm tip,
    // particle 3.
    EXPECT_EQ(scene.releaselink, constraints[12]);
    EXPECT_EQ(solidcount, 0);
}

TEST_F(SandboxStartUp, SegmentsAndTheViewOffsetTheyAreDrawnWith) {
    struct Segment {
        float x1, y1, x2, y2;
        // firstend is the position of the segment's first end particle; the second end is the one
        // right after it.
        int32_t flipped, firstend;
    };
    // The segments meet at (170, 710) but share no particle: the floor ends at 11 and the step
    // begins at 12, two particles in the same place.
    const Segment table[] = {{-20, 710, 170, 710, 0, 10}, {170, 710, 170, 769, 1, 12}};
    ASSERT_EQ(polysegcount, 2);
    for (int32_t j = 0; j < 2; ++j) {
        SCOPED_TRACE(::testing::Message() << "segment " << j);
        const Polyseg& s = *polysegs[j];
        const Segment& expected = table[j];
        EXPECT_EQ(s.index, j);
        EXPECT_EQ(std::vector<float>({s.X1, s.Y1, s.X2, s.Y2}),
                  std::vector<float>({expected.x1, expected.y1, expected.x2, expected.y2}));
        EXPECT_EQ(s.Friction, 0.0f);
        EXPECT_EQ(s.ID, 0);
        EXPECT_EQ(s.flipped, expected.flipped);
        EXPECT_EQ(s.v1, verlets[expected.firstend]);
        EXPECT_EQ(s.v2, verlets[expected.firstend + 1]);
    }
    // World x = -20 is the window's left edge.
    drawpolysegs();
    std::vector<platform::Call> lines;
    for (const platform::Call& call : screen.draws()) {
        if (call.name == "drawline") lines.push_back(call);
    }
    // The view offset of 20 is added to x, so -20 becomes 0 and 170 becomes 190; viewy is 0 and
    // leaves y alone. The order is that of the registry.
    EXPECT_EQ(lines, (std::vector<platform::Call>{{"drawline", {0, 710, 190, 710, 1}},
                                                  {"drawline", {190, 710, 190, 769, 1}}}));
}
