// A pile of rain in its box on the firm settings, with sleep on, stepped
// until it sleeps, and what the sleep tests read of it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <physics/physics.h>

#include "support/fresh_world.h"

// The firm settings (docs/contact-quality.md) and sleep on.
void firmwithsleep();

// Builds the rain of `count` into its box, with firmwithsleep(). Its
// columns stand apart, each an island of its own once at rest.
void buildrestingpile(int32_t count);

// Steps until every particle that can sleep sleeps, at most `most` steps;
// returns the steps taken, or -1 if the world was still awake then.
int32_t stepuntilasleep(int32_t most);

// The particles whose `active` is 1, which an island may hold.
int32_t restingcount();

// The rain's particles: every registered particle with a radius.
std::vector<std::shared_ptr<physics::Verlet>> rainparticles();

// Where the rain lies: the middle of its box, and the top of the pile.
struct RainPile {
    float middle;
    float top;
};
RainPile rainbox();

// Every particle's X, Y, OX and OY, as bits.
std::vector<uint32_t> positions();

// The rain of 300 at rest and asleep, each column an island.
class RestingPile : public FreshWorld {
protected:
    static constexpr int32_t particlecount = 300;
    void SetUp() override;
};
