// The counts a step runs are bounded (settings.h): a count set past its
// bound steps as the bound does, so no value makes a step run for ever.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <physics/physics.h>

#include "open_world.h"

using namespace physics;

namespace {

// A hanging chain of rigid links, and a box too small for the particles in
// it, whose overlaps no number of passes can take away: more relaxation
// passes, contact passes or sub-steps each change the world.
void buildworld() {
    openworld();
    gravityy = 0.1f;
    std::shared_ptr<Verlet> previous = Verlet::Create(-100, -100, 3, 1, 1, 0, 0, 0, 0);
    for (int i = 1; i <= 12; ++i) {
        auto link = Verlet::Create(-100.0f + 12 * i, -100, 3, 1, 1, 1, 0, 0, 0);
        Constraint::Create(previous, link, 1, 0, 0, -1);
        previous = link;
    }
    Polyseg::Create(0, 100, 30, 100, 0.1f, 0);
    Polyseg::Create(0, 70, 0, 100, 0.1f, 0);
    Polyseg::Create(30, 70, 30, 100, 0.1f, 0);
    for (int i = 0; i < 40; ++i) {
        Verlet::Create(3.0f + 6 * (i % 5), 97.0f - 6 * (i / 5), 3, 1, 2 + i, 1, 0, 0, 0);
    }
}

// Every particle's position and velocity after a few steps, bit for bit.
std::vector<uint32_t> stepped(int32_t& count, int32_t value) {
    buildworld();
    count = value;
    stepphysics(5);
    std::vector<uint32_t> state;
    for (int32_t i = 0; i < verletcount; ++i) {
        const Verlet& v = *verlets[i];
        for (float f : {v.X, v.Y, v.OX, v.OY, v.VX, v.VY}) state.push_back(bits(f));
    }
    return state;
}

struct Count {
    const char* name;
    int32_t& value;
    int32_t most;
};

const Count counts[] = {
    {"iterations", iterations, maxiterations},
    {"contactpasses", contactpasses, maxcontactpasses},
    {"substeps", substeps, maxsubsteps},
};

using CountBounds = OpenWorld;

TEST_F(CountBounds, ACountPastItsBoundStepsAsTheBound) {
    for (const Count& count : counts) {
        SCOPED_TRACE(count.name);
        const std::vector<uint32_t> atbound = stepped(count.value, count.most);
        // Otherwise any clamp near the bound would pass.
        ASSERT_NE(atbound, stepped(count.value, count.most - 1)) << "the world ignores the count";
        EXPECT_EQ(stepped(count.value, count.most + 1), atbound);
        EXPECT_EQ(stepped(count.value, INT32_MAX), atbound);
    }
}

}  // namespace
