// The words of a refused argument: names listed as a sentence lists them,
// and a count read as std::from_chars reads it, within its range and no
// further, with the words that say that range.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include <commandline/count.h>
#include <commandline/refusal.h>

namespace {

// Commas separate the names up to the last, which follows "or" with no comma before it; a single
// name stands alone.
TEST(Refusal, NamesAsASentenceListsThem) {
    struct Case {
        std::vector<std::string_view> names;
        std::string sentence;
    };
    for (const Case& c : {
             Case{{"--report"}, "--report"},
             Case{{"sequential", "parallel"}, "sequential or parallel"},
             Case{{"d", "c", "space"}, "d, c or space"},
             Case{{"a", "b", "c", "d"}, "a, b, c or d"},
         }) {
        EXPECT_EQ(commandline::oneof(c.names), c.sentence);
    }
    EXPECT_EQ(commandline::refusal("fast", "sequential or parallel"),
              "'fast' is not sequential or parallel");
    // The optional list of names is joined by the same rule and set in brackets at the end.
    EXPECT_EQ(commandline::refusal("--bogus", "an option", {"--frames", "--hash"}),
              "'--bogus' is not an option (--frames or --hash)");
}

TEST(Count, ReadsTheWholeTextWithinItsRange) {
    const commandline::Count threads{.minimum = 0, .maximum = 256};
    // No maximum is given, so the largest int applies, as the words checked below show.
    const commandline::Count frames{.minimum = 1};
    struct Case {
        // Held by reference, so each Count must outlive the cases; both are locals of the test.
        const commandline::Count& count;
        std::string text;
        std::optional<int> value;
    };
    // A number must use up the whole text: "1 " and "0x10" begin with a digit but leave characters
    // over. A plus sign or a leading space is not read at all. "-1" and "257" are numbers, but
    // outside 0 to 256, and 2147483648 does not fit an int.
    for (const Case& c : {
             Case{threads, "0", 0},
             Case{threads, "256", 256},
             Case{threads, "007", 7},
             Case{threads, "257", std::nullopt},
             Case{threads, "-1", std::nullopt},
             Case{threads, "+1", std::nullopt},
             Case{threads, " 1", std::nullopt},
             Case{threads, "1 ", std::nullopt},
             Case{threads, "0x10", std::nullopt},
             Case{threads, "1.0", std::nullopt},
             Case{threads, "", std::nullopt},
             Case{frames, "0", std::nullopt},
             Case{frames, "2147483647", INT_MAX},
             Case{frames, "2147483648", std::nullopt},
         }) {
        EXPECT_EQ(c.count.parse(c.text), c.value) << "'" << c.text << "'";
    }
    EXPECT_EQ(threads.words(), "a whole number from 0 to 256");
    EXPECT_EQ(frames.words(), "a whole number from 1 to 2147483647");
}

}  // namespace
