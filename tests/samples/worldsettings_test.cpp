// The world's settings the panels show: the restart keeps every one, and
// the list leaves out no setting of the engine a user should reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <physics/physics.h>
#include <platform/backend.h>
#include <platform/recording.h>
#include <samples/app.h>
#include <samples/layout.h>
#include <samples/worldsettings.h>
#include <scenes/scripted_input.h>

namespace {

using samples::Control;
using samples::ControlKind;

// A value of the control's range other than the one it holds.
double awayfrom(const Control& control) {
    const double now = samples::valueof(control);
    switch (control.kind) {
        case ControlKind::number: {
            const auto inside =
                static_cast<float>(control.low + 0.3 * (control.high - control.low));
            return inside != now ? inside : control.high;
        }
        case ControlKind::whole:
            return now != control.high ? control.high : control.low;
        case ControlKind::onoff:
        case ControlKind::choice:
            return now != 0.0 ? 0.0 : 1.0;
    }
    return now;
}

// Every setting moved by the panel, then R: the scene is built again with
// all of them as they stood. Choosing the scene builds it with its own,
// which shows that each value set was away from what a build gives.
TEST(WorldSettings, RestartKeepsEverySettingOfTheListAndAChosenSceneStartsAfresh) {
    platform::RecordingBackend window{samples::windowwidth, samples::windowheight};
    platform::ScopedBackend installed{window};
    samples::App app{samples::scenewidth(samples::windowwidth), samples::windowheight};
    scenes::ScriptedInput input;
    const std::vector<Control> settings = samples::worldsettings();
    std::vector<double> set;
    for (const Control& setting : settings) {
        set.push_back(awayfrom(setting));
        samples::setvalue(setting, set.back());
    }

    input.setframe(1);
    input.press(1, samples::keyrestart);
    ASSERT_TRUE(app.keys(input));
    EXPECT_EQ(app.frames(), 0) << "R built the scene again";
    for (std::size_t i = 0; i < settings.size(); ++i) {
        EXPECT_EQ(samples::valueof(settings[i]), set[i]) << settings[i].label << " was not kept";
    }

    app.select(app.selected());
    for (std::size_t i = 0; i < settings.size(); ++i) {
        EXPECT_NE(samples::valueof(settings[i]), set[i]) << settings[i].label << " was kept";
    }
}

// The settings a saved world holds, by name, each as its word: the engine's
// own list, read from the first section of a snapshot, which holds them
// (docs/snapshot-format.md).
std::map<std::string, uint32_t> savedsettings() {
    const std::vector<uint8_t> bytes = physics::saveworld();
    std::size_t at = 8 + 4;  // the magic and the version
    const auto word = [&] {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(bytes.at(at++)) << (8 * i);
        return value;
    };
    const auto varint = [&] {
        uint32_t value = 0;
        for (int shift = 0;; shift += 7) {
            const uint8_t byte = bytes.at(at++);
            value |= static_cast<uint32_t>(byte & 0x7f) << shift;
            if ((byte & 0x80) == 0) return value;
        }
    };
    EXPECT_EQ(std::string(bytes.begin() + at, bytes.begin() + at + 4), "SETS");
    at += 4;
    word();  // the section's length
    std::map<std::string, uint32_t> settings;
    for (uint32_t count = varint(); count > 0; --count) {
        const uint32_t length = varint();
        std::string name(bytes.begin() + at, bytes.begin() + at + length);
        at += length;
        settings[name] = word();
    }
    return settings;
}

// The values a snapshot holds that are no setting for the panels: the frame
// each scene fits to the window and the camera moves, and what the world
// measures.
const std::set<std::string> leftout{"boundsleft",  "boundstop",   "boundsright", "boundsbottom",
                                    "activeleft",  "activetop",   "activeright", "activebottom",
                                    "viewx",       "viewy",       "zoomx",       "zoomy",
                                    "zoomcentrex", "zoomcentrey", "maxdiameter", "intersectua",
                                    "intersectub", "intersectx",  "intersecty"};

// Each setting of the list moves one of the engine's settings, but the
// threads, which a snapshot does not hold; and every setting of the engine
// but those left out above is moved by one of the list.
TEST(WorldSettings, TheListShowsEveryWorldSettingButTheFrame) {
    physics::initphysics();
    const std::map<std::string, uint32_t> start = savedsettings();
    std::set<std::string> shown;
    for (const Control& setting : samples::worldsettings()) {
        const double was = samples::valueof(setting);
        samples::setvalue(setting, awayfrom(setting));
        std::set<std::string> moved;
        for (const auto& [name, value] : savedsettings()) {
            if (value != start.at(name)) moved.insert(name);
        }
        setting.write(was);
        const std::size_t expected = setting.variable == &physics::threads ? 0 : 1;
        EXPECT_EQ(moved.size(), expected) << setting.label;
        shown.insert(moved.begin(), moved.end());
    }
    for (const auto& [name, value] : start) {
        EXPECT_TRUE(shown.contains(name) || leftout.contains(name))
            << name << " is a setting that no panel shows";
    }
    physics::shutdownphysics();
}

// The threads setting says what it comes to on this machine, as the setting
// stands when the list is made: all the hardware threads for 0, never more.
TEST(WorldSettings, TheThreadsSettingSaysWhatItComesToOnThisMachine) {
    const auto hardware = static_cast<int32_t>(std::max(std::thread::hardware_concurrency(), 1u));
    struct Case {
        int32_t asked;
        int32_t runs;
    };
    const Case cases[] = {{0, hardware}, {1, 1}, {hardware + 1, hardware}};
    physics::initphysics();
    for (const Case& c : cases) {
        physics::threads = c.asked;
        std::string note;
        std::size_t noted = 0;
        for (const Control& setting : samples::worldsettings()) {
            if (setting.note.empty()) continue;
            ++noted;
            EXPECT_EQ(setting.variable, &physics::threads) << setting.label;
            note = setting.note;
        }
        EXPECT_EQ(noted, 1u);
        EXPECT_EQ(note, std::to_string(c.runs) + " on this machine") << "threads = " << c.asked;
    }
    physics::shutdownphysics();
}

}  // namespace
