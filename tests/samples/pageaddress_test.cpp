// The samples page's address, index.html?scene=N&frames=F, as the page hands
// it over: the runs it asks for, from the catalogue's first scene to its
// last, and the words that refuse every other address.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include <samples/pageaddress.h>
#include <scenes/sample.h>

namespace {

using Words = std::vector<std::string>;

// Each accepted address is given as four words, flag then value, and must come back as a
// HeadlessRun with both numbers intact.
TEST(PageAddress, TheRunsItAsksFor) {
    const int last = static_cast<int>(scenes::catalogue().size()) - 1;
    struct Run {
        Words words;
        std::size_t scene;
        int frames;
    };
    // Every element spells out Run because the loop deduces its list type from them; bare braces
    // would not compile.
    for (const Run& run : {
             // Both ends of each range are accepted: zero frames is a valid run, and 2147483647 is
             // the most a 32-bit int holds.
             Run{{"--scene", "0", "--frames", "0"}, 0, 0},
             Run{{"--scene", "3", "--frames", "300"}, 3, 300},
             Run{{"--scene", std::to_string(last), "--frames", "2147483647"},
                 static_cast<std::size_t>(last),
                 2147483647},
         }) {
        const auto read = samples::readpageaddress(run.words);
        // Stops the test on a refusal, since std::get would then throw; the refusal's words are
        // read only when the check fails.
        ASSERT_TRUE(std::holds_alternative<samples::HeadlessRun>(read))
            << run.words[1] << " " << run.words[3] << ": " << std::get<std::string>(read);
        EXPECT_EQ(std::get<samples::HeadlessRun>(read).scene, run.scene);
        EXPECT_EQ(std::get<samples::HeadlessRun>(read).frames, run.frames);
    }
}

// Refusals are compared whole, so a change to the wording of a message must be made here too.
TEST(PageAddress, EveryOtherAddressIsRefusedNamingWhatIsWrong) {
    // Built from the catalogue's size, so adding a scene needs no edit: with 12 scenes it ends in
    // 11, and pastlast is 12. The variable shares the namespace's name, but lookup before ::
    // ignores variables.
    const std::string scenes =
        "a whole number from 0 to " + std::to_string(scenes::catalogue().size() - 1);
    const std::string counts = "a whole number from 0 to 2147483647";
    const std::string pastlast = std::to_string(scenes::catalogue().size());
    struct Refused {
        Words words;
        std::string said;
    };
    for (const Refused& refused : {
             // The first six have the right shape and one bad value, so the message names the
             // field. The last three have the wrong flags, order or count, and are quoted whole as
             // name=value pairs joined by &.
             Refused{{"--scene", pastlast, "--frames", "1"},
                     "scene: '" + pastlast + "' is not " + scenes},
             Refused{{"--scene", "-1", "--frames", "1"}, "scene: '-1' is not " + scenes},
             Refused{{"--scene", "3x", "--frames", "1"}, "scene: '3x' is not " + scenes},
             Refused{{"--scene", "", "--frames", "1"}, "scene: '' is not " + scenes},
             Refused{{"--scene", "1", "--frames", "-5"}, "frames: '-5' is not " + counts},
             Refused{{"--scene", "1", "--frames", "1e3"}, "frames: '1e3' is not " + counts},
             Refused{{"--frames", "3", "--scene", "1"},
                     "'frames=3&scene=1' is not scene=N&frames=F"},
             Refused{{"--scene", "3"}, "'scene=3' is not scene=N&frames=F"},
             Refused{{"--scene", "3", "--frames", "3", "--hash", ""},
                     "'scene=3&frames=3&hash=' is not scene=N&frames=F"},
         }) {
        const auto read = samples::readpageaddress(refused.words);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << refused.said;
        EXPECT_EQ(std::get<std::string>(read), refused.said);
    }
}

}  // namespace
