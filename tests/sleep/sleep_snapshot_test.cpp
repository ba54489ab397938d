// Snapshots taken while part of the world sleeps: the resumed run sleeps,
// wakes and moves as the straight one, to the bit, whatever the application
// changed or removed just before saving.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <physics/physics.h>

#include "resting_pile.h"

using namespace physics;

namespace {

struct LastChange {
    const char* what;
    std::function<void()> apply;  // just before saving
};

std::ostream& operator<<(std::ostream& out, const LastChange& change) {
    return out << change.what;
}

std::shared_ptr<Verlet> sleeper() {
    for (int32_t i = 0; i < verletcount; ++i) {
        if (sleeping(*verlets[i]) != 0) return verlets[i];
    }
    return nullptr;
}

class SavedWhileAsleep : public RestingPile, public testing::WithParamInterface<LastChange> {};

// The pile asleep and a ball on its way down to it: saved, then 300 steps
// from the save, straight and from the bytes.
TEST_P(SavedWhileAsleep, ResumesToTheBit) {
    const RainPile box = rainbox();
    Verlet::Create(box.middle, box.top - 40, 8, 5, -1, 1, 0, 0, 0);
    stepphysics(15);
    ASSERT_EQ(sleepingparticles(), particlecount) << "the ball has not reached the pile yet";
    GetParam().apply();
    const std::vector<uint8_t> saved = saveworld();
    int32_t fewestasleep = sleepingparticles();
    for (int step = 0; step < 300; ++step) {
        stepphysics(1);
        fewestasleep = std::min(fewestasleep, sleepingparticles());
    }
    const std::vector<uint8_t> straight = saveworld();
    EXPECT_LT(fewestasleep, restingcount() - 1) << "the ball woke what it fell on";

    shutdownphysics();
    restoreworld(saved);
    stepphysics(300);
    EXPECT_EQ(saveworld(), straight);
}

const LastChange lastchanges[] = {
    {"nothing", [] {}},
    {"a sleeper moved", [] { sleeper()->X += 1; }},
    {"a sleeper removed", [] { sleeper()->remove(); }},
    {"the floor moved", [] { polysegs[1]->Y1 += 0.5f; }},
    {"the gravity changed", [] { gravityy += 0.01f; }},
};

INSTANTIATE_TEST_SUITE_P(AfterEachChange, SavedWhileAsleep, testing::ValuesIn(lastchanges),
                         [](const auto& info) { return "change" + std::to_string(info.index); });

// Saving a restored world gives the bytes it was restored from.
TEST_F(RestingPile, ASavedSleepRestoresAsItWas) {
    const std::vector<uint8_t> saved = saveworld();
    shutdownphysics();
    restoreworld(saved);
    EXPECT_EQ(sleepingparticles(), particlecount);
    EXPECT_EQ(saveworld(), saved);
}

}  // namespace
