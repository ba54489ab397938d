// Every scene of the samples program builds, runs and restarts soundly.
#include <set>
#include <string>

#include <scenes/worldcheck.h>

#include "scene_world.h"

namespace {

// Each TEST_P body below runs once per name that scenenames() returns. The parameter is a view, so
// the text of the catalogue's names must outlive the tests.
class EveryScene : public SceneWorld, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(EveryScene, RunsThreeHundredFramesWithEveryParticleSound) {
    open(GetParam());
    EXPECT_GT(physics::verletcount, 0);
    // Its keys pressed at frame 10, as a user would.
    for (const scenes::KeyUse& use : sample->keyuses()) input.press(10, use.key);
    // Fifteen rounds of 20 frames make the 300. The keys pressed at frame 10 fall in the first
    // round, so every check sees their effects.
    for (int checked = 0; checked < 300; checked += 20) {
        run(20);
        const auto fault = scenes::badparticle();
        ASSERT_FALSE(fault) << "after frame " << frame << ": " << *fault;
    }
}

TEST_P(EveryScene, RestartsToTheSameWorld) {
    open(GetParam());
    const int32_t particles = physics::verletcount;
    const int32_t constraints = physics::constraintcount;
    // This samples the last particle registered. With no particles the index would be -1, hence
    // the 0.0f here and the guard below.
    const float firstx = particles > 0 ? physics::verlets[particles - 1]->X : 0.0f;
    run(30);
    rebuild();
    EXPECT_EQ(physics::verletcount, particles);
    EXPECT_EQ(physics::constraintcount, constraints);
    if (particles > 0) {
        // The comparison is exact, so building a scene twice must give the same float, with no
        // unseeded randomness in the position.
        EXPECT_EQ(physics::verlets[particles - 1]->X, firstx);
    }
}

// GoogleTest calls this while registering the tests, before any SetUp has run.
std::vector<std::string_view> scenenames() {
    std::vector<std::string_view> names;
    for (const scenes::CatalogueEntry& entry : scenes::catalogue()) names.push_back(entry.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryScene, ::testing::ValuesIn(scenenames()),
                         [](const auto& info) {
                             // GoogleTest takes no spaces in test names, so "blend modes" becomes
                             // "blendmodes". Two scenes whose names differ only in spaces or
                             // punctuation would clash here.
                             std::string name;
                             for (char c : info.param) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name;
                         });

TEST(Catalogue, NamesEachSceneOnceAndSaysWhatItShows) {
    std::set<std::string_view> names;
    for (const scenes::CatalogueEntry& entry : scenes::catalogue()) {
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        EXPECT_FALSE(entry.shows.empty()) << entry.name;
        EXPECT_NE(entry.make(), nullptr) << entry.name;
    }
}

// The program keeps these keys for itself.
TEST(Catalogue, NoSceneTakesTheProgramsKeys) {
    const std::set<int> programkeys{'P',
                                    'O',
                                    'R',
                                    'H',
                                    'Z',
                                    '[',
                                    ']',
                                    scenes::keyescape,
                                    platform::keys::f5,
                                    platform::keys::f9};
    for (const scenes::CatalogueEntry& entry : scenes::catalogue()) {
        // The keys are asked of a scene just made, without open(), so keyuses() must not depend on
        // a running world.
        for (const scenes::KeyUse& use : entry.make()->keyuses()) {
            EXPECT_FALSE(programkeys.contains(use.key)) << entry.name << " takes key " << use.key;
        }
    }
}

}  // namespace
