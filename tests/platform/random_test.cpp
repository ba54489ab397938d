/*
 * Checks the generator behind platform::rnd: the range and evenness of its draws, and how seedrnd,
 * rndstate and setrndstate fix, save and restore its sequence. The tests share one generator, so
 * those that need a known sequence seed it first. std::mt19937_64 with the same seed serves as the
 * reference for the numbers drawn and, on GCC's library, for the text of the state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <platform/random.h>

TEST(Random, DrawsFromTheHalfOpenRangeEitherWayRound) {
    struct Case {
        double low, high;
    };
    for (Case c : {Case{100.0, 255.0}, Case{255.0, 100.0}, Case{-1.0, 1.0}, Case{0.0, 1e-300}}) {
        const double lo = std::min(c.low, c.high);
        const double hi = std::max(c.low, c.high);
        for (int i = 0; i < 10000; ++i) {
            const double value = platform::rnd(c.low, c.high);
            ASSERT_GE(value, lo);
            ASSERT_LT(value, hi);
        }
    }
    // A half-open range with equal ends holds no value, so the bound itself is returned.
    EXPECT_EQ(platform::rnd(7.0, 7.0), 7.0);
}

TEST(Random, SpreadsEvenlyOverTheRange) {
    // With a fixed seed the counts are the same on each run, so the tolerance below cannot fail by
    // chance.
    platform::seedrnd(1);
    std::vector<int> buckets(10);
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) {
        // The range of 155 splits into ten buckets of 15.5. A draw of 250 gives 150 / 15.5 = 9.67,
        // bucket 9; since 255 is not reached, the index stays below 10.
        buckets[static_cast<int>((platform::rnd(100.0, 255.0) - 100.0) / 15.5)]++;
    }
    for (int count : buckets) {
        EXPECT_NEAR(count, draws / 10, draws / 100);  // each tenth within 10% of its share
    }
}

TEST(Random, ASeedReplaysItsSequence) {
    platform::seedrnd(42);
    const double first = platform::rnd(0.0, 1.0);
    const double second = platform::rnd(0.0, 1.0);
    platform::seedrnd(42);
    EXPECT_EQ(platform::rnd(0.0, 1.0), first);
    EXPECT_EQ(platform::rnd(0.0, 1.0), second);
    EXPECT_NE(first, second);
}

TEST(Random, ASavedStateReplaysWhatFollowedIt) {
    platform::seedrnd(7);
    // One draw first, so that the saved state lies in the middle of a sequence and differs from a
    // fresh seeding.
    platform::rnd(0.0, 1.0);
    const std::string saved = platform::rndstate();
    const double next = platform::rnd(0.0, 1.0);
    const double after = platform::rnd(0.0, 1.0);
    ASSERT_TRUE(platform::setrndstate(saved));
    EXPECT_EQ(platform::rnd(0.0, 1.0), next);
    EXPECT_EQ(platform::rnd(0.0, 1.0), after);
}

TEST(Random, TextThatIsNoStateLeavesTheSequenceAlone) {
    const std::string whole = platform::rndstate();
    // No numbers, too few, one too many, a state cut in half, and one that does not start with a
    // number. Storing part of such a text before refusing it would show in the comparison below.
    for (const std::string& bad : {std::string(), std::string("12 34"), whole + " 5",
                                   whole.substr(0, whole.size() / 2), std::string("x") + whole}) {
        platform::seedrnd(3);
        const std::string before = platform::rndstate();
        EXPECT_FALSE(platform::setrndstate(bad)) << bad.substr(0, 40);
        EXPECT_EQ(platform::rndstate(), before);
    }
}

TEST(Random, DrawsTheStandardMersenneTwistersNumbers) {
    // The last seed has all 64 bits set, so a seed cut to fewer bits would give other numbers.
    for (std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{0x5eed}, ~std::uint64_t{0}}) {
        platform::seedrnd(seed);
        std::mt19937_64 standard(seed);
        // Past three renewals of the generator's table of 312 words.
        for (int i = 0; i < 1000; ++i) {
            // The top 53 bits, scaled by 2^-53, fill a double's precision exactly. The largest
            // result is 1 - 2^-53, so 1 is not reached, and the comparison can be exact.
            const double unit = static_cast<double>(standard() >> 11) * 0x1.0p-53;
            ASSERT_EQ(platform::rnd(0.0, 1.0), unit) << "seed " << seed << ", draw " << i;
        }
    }
}

// The same text on every standard library, so that a state saved by one
// build (a native run, say) is read by another (the browser's).
TEST(Random, StateIsTheTableThenThePositionInIt) {
    platform::seedrnd(9);
    for (int i = 0; i < 5; ++i) platform::rnd(0.0, 1.0);
    std::istringstream text(platform::rndstate());
    std::vector<std::uint64_t> numbers;
    for (std::uint64_t number = 0; text >> number;) numbers.push_back(number);
    // 312 words of the table and the position after them.
    ASSERT_EQ(numbers.size(), 313u);
    EXPECT_EQ(numbers.back(), 5u);  // the table renewed at the first draw, then 5 used

    std::mt19937_64 standard(9);
    // As many draws as above, so that table and position both agree.
    for (int i = 0; i < 5; ++i) standard();
    std::ostringstream streamed;
    streamed << standard;
#ifdef __GLIBCXX__
    // GCC's library streams the same form.
    EXPECT_EQ(platform::rndstate(), streamed.str());
#endif

    // A position past the table's end is no state.
    numbers.back() = 313;
    // The 312 words stay as they were, so the text is refused for its position alone.
    std::string beyond;
    for (std::uint64_t number : numbers) beyond += std::to_string(number) + ' ';
    const std::string before = platform::rndstate();
    EXPECT_FALSE(platform::setrndstate(beyond));
    EXPECT_EQ(platform::rndstate(), before);
}
