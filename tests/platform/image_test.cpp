/*
 * Checks what an image fixes when it is made: its handle, its pixels, its size and its id, and
 * that mismatched pixels are refused.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include <platform/image.h>

using platform::Image;

namespace {
std::vector<std::uint8_t> opaquewhite(int width, int height) {
    return std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 255);
}
}  // namespace

TEST(Images, HandleAtTheCentreOnlyForImagesMadeWhileAutomidhandleIsOn) {
    // The setting is global and read when an image is made, so it is set before each image and
    // switched off again for later tests.
    platform::automidhandle(false);
    const Image corner(5, 4, opaquewhite(5, 4));
    platform::automidhandle(true);
    const Image centred(5, 4, opaquewhite(5, 4));
    platform::automidhandle(false);
    EXPECT_EQ(corner.handlex(), 0.0f);
    EXPECT_EQ(corner.handley(), 0.0f);
    // Half of 5 stays 2.5, not rounded to a whole pixel.
    EXPECT_EQ(centred.handlex(), 2.5f);
    EXPECT_EQ(centred.handley(), 2.0f);
}

TEST(Images, KeepTheirPixelsAndDifferInId) {
    std::vector<std::uint8_t> rgba{1, 2, 3, 4, 5, 6, 7, 8};
    const Image first(2, 1, rgba);
    const Image second(2, 1, rgba);
    EXPECT_EQ(first.pixels(), rgba);
    EXPECT_EQ(first.width(), 2);
    EXPECT_EQ(first.height(), 1);
    EXPECT_NE(first.id(), second.id());
}

TEST(Images, RejectPixelsThatDoNotFitTheSize) {
    // A 2 by 2 image needs 16 bytes and gets 8.
    EXPECT_THROW(Image(2, 2, opaquewhite(2, 1)), std::invalid_argument);
    EXPECT_THROW(Image(-1, 2, {}), std::invalid_argument);
}
