#include <gtest/gtest.h>

#include <algorithm>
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
    EXPECT_EQ(platform::rnd(7.0, 7.0), 7.0);
}

TEST(Random, SpreadsEvenlyOverTheRange) {
    platform::seedrnd(1);
    std::vector<int> buckets(10);
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) {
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
    for (const std::string& bad : {std::string(), std::string("12 34"), whole + " 5",
                                   whole.substr(0, whole.size() / 2), std::string("x") + whole}) {
        platform::seedrnd(3);
        const std::string before = platform::rndstate();
        EXPECT_FALSE(platform::setrndstate(bad)) << bad.substr(0, 40);
        EXPECT_EQ(platform::rndstate(), before);
    }
}
