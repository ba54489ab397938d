// Every scene saved part way through a run and restored into a fresh scene
// object, after its world was thrown away, goes on to the bit as the run
// that never stopped; snapshots a scene cannot go on from are refused with
// the world and the scene as they were.
#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <platform/random.h>
#include <scenes/samplesnapshot.h>

#include "scene_world.h"

namespace {

// Where the interrupted run is saved, thrown away and restored: once after
// an odd number of key presses, so that every switch stands the other way
// from where it started, and once after an even number.
constexpr int savepoints[] = {350, 500};
constexpr int lastframe = 1000;
// A scene's keys are pressed at each of these, before the saves, between
// them and after.
constexpr int keyframes[] = {20, 400, 501, 750};

std::size_t indexof(std::string_view name) {
    const auto catalogue = scenes::catalogue();
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        if (catalogue[i].name == name) return i;
    }
    throw std::invalid_argument("no such scene");
}

// The scene after this one in the catalogue.
std::string_view another(std::string_view name) {
    const auto catalogue = scenes::catalogue();
    return catalogue[(indexof(name) + 1) % catalogue.size()].name;
}

// What a scene shows of itself, exactly: each reading's label and bits.
std::vector<std::pair<std::string, std::uint64_t>> readingbits(const scenes::Sample& sample) {
    std::vector<std::pair<std::string, std::uint64_t>> bits;
    for (const scenes::Reading& reading : sample.readings()) {
        bits.emplace_back(reading.label, std::bit_cast<std::uint64_t>(reading.value));
    }
    return bits;
}

// A world snapshot of the current world, the references taken as the
// sample's own save takes them, holding `application` as its state.
std::vector<std::uint8_t> withstate(const scenes::Sample& sample,
                                    std::span<const std::uint8_t> application) {
    physics::SnapshotWriter writer(sample.hooks());
    scenes::StateWriter unused;
    sample.save(writer, unused);
    return writer.finish(application);
}

// The application section of a sample snapshot.
std::vector<std::uint8_t> stateof(const scenes::Sample& sample,
                                  const scenes::SampleSnapshot& snapshot) {
    const physics::SnapshotReader reader(snapshot.bytes, sample.hooks());
    const std::span<const std::uint8_t> state = reader.applicationdata();
    return {state.begin(), state.end()};
}

class SavedScene : public SceneWorld, public ::testing::WithParamInterface<std::string_view> {
protected:
    // Presses every key of the scene at each key frame from `after` on.
    void schedulekeys(int after) {
        input = scenes::ScriptedInput{};
        for (const int at : keyframes) {
            if (at <= after) continue;
            for (const scenes::KeyUse& use : sample->keyuses()) input.press(at, use.key);
        }
    }

    // The last frame's drawing, with each picture by its pixels and handle
    // rather than by the object, which a restore makes anew.
    std::vector<platform::Call> drawing() const {
        std::vector<platform::Call> calls = window.calls();
        for (platform::Call& call : calls) {
            if (call.image == nullptr) continue;
            const platform::Image& image = *call.image;
            call.args.insert(call.args.end(), {static_cast<double>(image.width()),
                                               static_cast<double>(image.height()), image.handlex(),
                                               image.handley()});
            call.text.assign(image.pixels().begin(), image.pixels().end());
            call.image = nullptr;
        }
        return calls;
    }

    // Every knob the scene reads as it runs set to this share of its range.
    void turnknobs(float share) {
        for (const scenes::Knob& knob : sample->knobs()) {
            if (!knob.rebuilds) setknob(knob.label, knob.low + share * (knob.high - knob.low));
        }
    }

    // Where the scene stands: its world, its whole snapshot (the world, its
    // knobs and its own state), its readings and the last frame's drawing.
    struct Standing {
        std::vector<std::uint8_t> world;
        std::vector<std::uint8_t> snapshot;
        std::vector<std::pair<std::string, std::uint64_t>> readings;
        std::vector<platform::Call> drawing;
    };

    Standing standing(std::string_view scene) {
        return {physics::saveworld(sample->hooks()), scenes::savesample(*sample, scene).bytes,
                readingbits(*sample), drawing()};
    }

    static void expectsame(const Standing& now, const Standing& expected, std::string_view when) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(now.world == expected.world) << "the worlds differ";
        EXPECT_TRUE(now.snapshot == expected.snapshot) << "the scenes' own states differ";
        EXPECT_EQ(now.readings, expected.readings);
        EXPECT_TRUE(now.drawing == expected.drawing) << "drawn differently";
    }

    // Another scene built and run, then the engine back at its program-start
    // state and the random source elsewhere, as a new program would find them.
    void throwaway() {
        open(another(GetParam()));
        run(30);
        sample.reset();
        physics::shutdownphysics();
        platform::seedrnd(20240601);
    }

    // A fresh object of the scene, restored from the snapshot, at the
    // snapshot's frame.
    void restorefresh(const scenes::SampleSnapshot& snapshot, int at) {
        sample = scenes::catalogue()[indexof(GetParam())].make();
        scenes::restoresample(*sample, GetParam(), snapshot);
        frame = at;
    }
};

TEST_P(SavedScene, GoesOnToTheBitAsTheRunThatNeverStopped) {
    platform::seedrnd(1);
    open(GetParam());
    turnknobs(0.6f);  // away from where they start, so the restored scene must take them up
    schedulekeys(0);
    std::vector<Standing> through;
    for (const int at : savepoints) {
        run(at - frame);
        through.push_back(standing(GetParam()));
    }
    run(lastframe - frame);
    const Standing last = standing(GetParam());

    platform::seedrnd(1);
    open(GetParam());
    turnknobs(0.6f);  // away from where they start, so the restored scene must take them up
    schedulekeys(0);
    for (std::size_t i = 0; i < std::size(savepoints); ++i) {
        const int at = savepoints[i];
        SCOPED_TRACE("saved at frame " + std::to_string(at));
        run(at - frame);
        expectsame(standing(GetParam()), through[i], "before the save");
        const scenes::SampleSnapshot saved = scenes::savesample(*sample, GetParam());
        throwaway();
        restorefresh(saved, at);
        // Drawn as it was before a step is taken, as a paused program shows it.
        window.clear();
        sample->draw();
        expectsame(standing(GetParam()), through[i], "once restored");
        schedulekeys(at);
    }
    run(lastframe - frame);
    expectsame(standing(GetParam()), last, "at the last frame");
}

TEST_P(SavedScene, ASnapshotOfAnotherSceneIsRefusedAndChangesNothing) {
    open(GetParam());
    run(100);
    const scenes::SampleSnapshot saved = scenes::savesample(*sample, GetParam());

    const std::string_view other = another(GetParam());
    open(other);
    run(40);
    const Standing before = standing(other);
    try {
        scenes::restoresample(*sample, other, saved);
        ADD_FAILURE() << "restored a snapshot of " << GetParam() << " into " << other;
    } catch (const physics::SnapshotError& error) {
        EXPECT_EQ(error.section(), "application");
        const std::string what = error.what();
        EXPECT_NE(what.find(std::string(GetParam())), std::string::npos) << what;
        EXPECT_NE(what.find(std::string(other)), std::string::npos) << what;
    }
    // Its bytes passed off as the other scene's: refused all the same.
    const scenes::SampleSnapshot relabelled{std::string(other), saved.bytes};
    EXPECT_THROW(scenes::restoresample(*sample, other, relabelled), physics::SnapshotError);
    expectsame(standing(other), before, "after the refusals");
}

TEST_P(SavedScene, AStateCutShortOrTooLongIsRefusedAndChangesNothing) {
    open(GetParam());
    run(100);
    const scenes::SampleSnapshot saved = scenes::savesample(*sample, GetParam());
    const std::vector<std::uint8_t> state = stateof(*sample, saved);
    ASSERT_TRUE(withstate(*sample, state) == saved.bytes) << "withstate does not rebuild it";
    // Cut at these lengths, and one byte too long.
    std::vector<std::uint8_t> overlong = state;
    overlong.push_back(0);
    std::vector<std::pair<std::size_t, scenes::SampleSnapshot>> damaged;
    for (const std::size_t kept : {std::size_t{0}, std::size_t{1}, state.size() / 2,
                                   state.size() - 4, state.size() - 1, overlong.size()}) {
        const std::span<const std::uint8_t> cut(overlong.data(), kept);
        damaged.emplace_back(
            kept, scenes::SampleSnapshot{std::string(GetParam()), withstate(*sample, cut)});
    }

    // The scene, and the random source the sandbox saves, moved on from the
    // snapshot, so that a refusal that took up any of it would show.
    turnknobs(0.3f);
    run(20);
    platform::rnd(0.0, 1.0);
    const Standing before = standing(GetParam());
    for (const auto& [kept, snapshot] : damaged) {
        EXPECT_THROW(scenes::restoresample(*sample, GetParam(), snapshot), physics::SnapshotError)
            << kept << " of " << state.size() << " bytes";
    }
    expectsame(standing(GetParam()), before, "after the refusals");
}

std::vector<std::string_view> scenenames() {
    std::vector<std::string_view> names;
    for (const scenes::CatalogueEntry& entry : scenes::catalogue()) names.push_back(entry.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SavedScene, ::testing::ValuesIn(scenenames()),
                         [](const auto& info) {
                             std::string name;
                             for (char c : info.param) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name;
                         });

class SceneSnapshot : public SceneWorld {
protected:
    float knob(std::string_view label) {
        for (const scenes::Knob& found : sample->knobs()) {
            if (found.label != label) continue;
            return std::visit([](auto* field) { return static_cast<float>(*field); }, found.value);
        }
        throw std::invalid_argument("the scene has no such knob");
    }
};

// The state's last word is a reference: a scene that goes on to use the
// record refuses it null; one for which null means "none" takes it up.
TEST_F(SceneSnapshot, ANullRecordIsRefusedWhereTheSceneUsesItAndKeptWhereItMeansNone) {
    struct Case {
        std::string_view scene;
        bool refused;
    };
    for (const Case c : {Case{"chain of planks", true},            // the chain's end
                         Case{"blend modes", true},                // the last particle shown
                         Case{"groups and exclusions", false}}) {  // the exclusion
        SCOPED_TRACE(c.scene);
        open(c.scene);
        run(10);
        const scenes::SampleSnapshot saved = scenes::savesample(*sample, c.scene);
        std::vector<std::uint8_t> state = stateof(*sample, saved);
        ASSERT_TRUE(withstate(*sample, state) == saved.bytes) << "withstate does not rebuild it";
        std::fill(state.end() - 4, state.end(), std::uint8_t{0});
        const scenes::SampleSnapshot nulled{std::string(c.scene), withstate(*sample, state)};
        const std::vector<std::uint8_t> world = physics::saveworld(sample->hooks());
        if (c.refused) {
            EXPECT_THROW(scenes::restoresample(*sample, c.scene, nulled), physics::SnapshotError);
            EXPECT_TRUE(physics::saveworld(sample->hooks()) == world) << "the world changed";
            continue;
        }
        ASSERT_EQ(scenes::reading(*sample, "exclusion on"), 1.0);
        scenes::restoresample(*sample, c.scene, nulled);
        EXPECT_EQ(scenes::reading(*sample, "exclusion on"), 0.0);
        run(10);  // and goes on
    }
}

// Knobs go with the snapshot: one read as the scene runs, and one that
// rebuilds, so that a restart builds the world that was saved.
TEST_F(SceneSnapshot, TheKnobsComeBackWithTheSnapshot) {
    struct Case {
        std::string_view scene;
        std::string_view knob;
        float saved;
        float changed;
    };
    for (const Case c : {Case{"moving segments", "funnel friction", 0.125f, 0.0f},
                         Case{"rain", "falling particles", 300, 500}, Case{"rain", "firm", 1, 0}}) {
        SCOPED_TRACE(c.scene);
        open(c.scene);
        setknob(c.knob, c.saved);
        rebuild();
        run(20);
        const int32_t particles = physics::verletcount;
        const scenes::SampleSnapshot saved = scenes::savesample(*sample, c.scene);
        setknob(c.knob, c.changed);
        scenes::restoresample(*sample, c.scene, saved);
        EXPECT_EQ(knob(c.knob), c.saved);
        rebuild();
        EXPECT_EQ(physics::verletcount, particles);
    }
}

// A knob outside its range, which a rebuild could take for any number of
// bodies, is refused with the world as it was.
TEST_F(SceneSnapshot, AKnobOutsideItsRangeIsRefused) {
    open("rain");
    setknob("falling particles", 300);
    rebuild();
    const std::vector<std::uint8_t> before = physics::saveworld();
    setknob("falling particles", 2e9f);
    const scenes::SampleSnapshot saved = scenes::savesample(*sample, "rain");
    setknob("falling particles", 300);
    try {
        scenes::restoresample(*sample, "rain", saved);
        ADD_FAILURE() << "accepted";
    } catch (const physics::SnapshotError& error) {
        EXPECT_NE(std::string(error.what()).find("'falling particles' is outside"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_EQ(knob("falling particles"), 300.0f);
    EXPECT_TRUE(physics::saveworld() == before);
}

}  // namespace
