/*
 * Builds a pile of rain in the engine's global world, steps it until it sleeps, and reads back its
 * extent and exact positions. The measuring functions read whatever that world holds at the call,
 * so the pile must be built first.
 */
#include "resting_pile.h"

#include <algorithm>
#include <bit>

#include <scenes/rain.h>

using namespace physics;

void firmwithsleep() {
    scenes::firmsettings();
    sleepislands = 1;
}

void buildrestingpile(int32_t count) {
    scenes::buildrain(count);
    firmwithsleep();
}

int32_t restingcount() {
    int32_t count = 0;
    for (int32_t i = 0; i < verletcount; ++i) count += verlets[i]->active == 1 ? 1 : 0;
    return count;
}

// Sleep is checked only after a step, so a pile already asleep gives 1, not 0; -1 means `most`
// steps were not enough.
int32_t stepuntilasleep(int32_t most) {
    for (int32_t step = 1; step <= most; ++step) {
        stepphysics(1);
        if (sleepingparticles() == restingcount()) return step;
    }
    return -1;
}

std::vector<std::shared_ptr<Verlet>> rainparticles() {
    std::vector<std::shared_ptr<Verlet>> rain;
    for (int32_t i = 0; i < verletcount; ++i) {
        // Segment ends have no radius; a ball added later has one and would count as rain.
        if (verlets[i]->Siz > 0.0f) rain.push_back(verlets[i]);
    }
    return rain;
}

RainPile rainbox() {
    // Relies on the order of the segments: 0 and 2 are the sides, 1 the floor.
    RainPile pile{(polysegs[0]->X1 + polysegs[2]->X1) / 2, polysegs[1]->Y1};
    for (const auto& v : rainparticles()) pile.top = std::min(pile.top, v->Y);
    return pile;
}

std::vector<uint32_t> positions() {
    std::vector<uint32_t> bits;
    for (int32_t i = 0; i < verletcount; ++i) {
        const Verlet& v = *verlets[i];
        // The old position carries the particle's speed, so equal bits mean equal motion too.
        for (const float value : {v.X, v.Y, v.OX, v.OY})
            bits.push_back(std::bit_cast<uint32_t>(value));
    }
    return bits;
}

void RestingPile::SetUp() {
    FreshWorld::SetUp();
    buildrestingpile(particlecount);
    ASSERT_GT(stepuntilasleep(1000), 0) << "the pile came to rest and fell asleep";
}
