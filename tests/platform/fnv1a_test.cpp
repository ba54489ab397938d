#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include <platform/fnv1a.h>

namespace {

std::uint64_t hashtext(std::string_view text) {
    platform::Fnv1a hash;
    hash.addtext(text);
    return hash.value();
}

}  // namespace

// The published FNV-1a 64-bit values: a change to the constants or the order
// of xor and multiply gives others.
TEST(Fnv1a, GivesThePublishedValues) {
    EXPECT_EQ(hashtext(""), 0xcbf29ce484222325u);
    EXPECT_EQ(hashtext("a"), 0xaf63dc4c8601ec8cu);
    EXPECT_EQ(hashtext("foobar"), 0x85944171f73967e8u);
}

TEST(Fnv1a, TakesAWordLowByteFirst) {
    platform::Fnv1a word;
    word.addword(0x64636261u);
    EXPECT_EQ(word.value(), hashtext("abcd"));
}

TEST(Fnv1a, TakesAFloatAsItsBitPattern) {
    platform::Fnv1a real;
    real.addfloat(-2.0f);
    platform::Fnv1a bits;
    bits.addword(0xc0000000u);
    EXPECT_EQ(real.value(), bits.value());

    platform::Fnv1a negativezero;
    negativezero.addfloat(-0.0f);
    platform::Fnv1a zero;
    zero.addfloat(0.0f);
    EXPECT_NE(negativezero.value(), zero.value());
}
