// The drawing layer's functions reach the current backend unchanged, and the
// state is held to its ranges.
#include <gtest/gtest.h>

#include <platform/drawstate.h>
#include <platform/graphics.h>
#include <platform/recording.h>

using platform::Call;
using platform::RecordingBackend;

TEST(DrawingLayer, PassesEveryCallWithItsArgumentsInOrder) {
    RecordingBackend backend;
    platform::ScopedBackend use(backend);
    // One pixel takes four bytes. The image must outlive the comparison below, where its address
    // is part of the expected call.
    const platform::Image image(1, 1, {0, 0, 0, 255});
    platform::cls();
    platform::setalpha(0.3f);
    // 300 is out of range on purpose: the recorded call must show it as passed, even though the
    // state would hold 255.
    platform::setcolor(255, 0, 300);
    platform::setblend(4);
    platform::setrotation(45.0f);
    platform::setscale(2.0f, 0.5f);
    platform::drawline(1.5f, 2, 3, 4, 1);
    platform::drawoval(90, 190, 20, 20);
    platform::drawimage(image, 16.5f, 7, 0);
    platform::drawtext("Particles: 1214", 1, 40);
    platform::flip(-1);
    EXPECT_EQ(backend.calls(), (std::vector<Call>{
                                   {"cls", {}},
                                   {"setalpha", {0.3f}},
                                   {"setcolor", {255, 0, 300}},
                                   {"setblend", {4}},
                                   {"setrotation", {45}},
                                   {"setscale", {2, 0.5}},
                                   {"drawline", {1.5, 2, 3, 4, 1}},
                                   {"drawoval", {90, 190, 20, 20}},
                                   {"drawimage", {16.5, 7, 0}, &image},
                                   {"drawtext", {1, 40}, nullptr, "Particles: 1214"},
                                   {"flip", {-1}},
                               }));
    // Only the line, the oval, the image and the text count as draws; clearing, flipping and
    // setting state do not.
    EXPECT_EQ(backend.draws().size(), 4u);
}

TEST(DrawingLayer, SizeIsZeroWithoutABackendAndTheBackendsOtherwise) {
    // The rest of the test means something only if no earlier test left a backend installed, so it
    // stops here otherwise.
    ASSERT_EQ(platform::currentbackend(), nullptr);
    EXPECT_EQ(platform::graphicswidth(), 0);
    EXPECT_EQ(platform::graphicsheight(), 0);
    platform::drawoval(0, 0, 1, 1);  // goes nowhere, harmlessly
    {
        // The inner block ends the scope before the last check, and destroys use before the
        // backend it installed.
        RecordingBackend headless(1024, 768);
        platform::ScopedBackend use(headless);
        EXPECT_EQ(platform::graphicswidth(), 1024);
        EXPECT_EQ(platform::graphicsheight(), 768);
    }
    EXPECT_EQ(platform::currentbackend(), nullptr) << "the scope puts the previous backend back";
}

TEST(DrawState, HoldsAlphaAndColourToTheirRanges) {
    struct Case {
        float alpha;
        int red, green, blue;
        float heldalpha;
        int heldred, heldgreen, heldblue;
    };
    // The first case is in range and stays as it is. In the second, -0.5 and -1 rise to 0 while
    // 256 and 1000 drop to 255. In the third, alpha 1.5 becomes 1 and -255 becomes 0, with 255 and
    // 0 kept as the ends of the range.
    for (Case c : {Case{0.3f, 1, 2, 3, 0.3f, 1, 2, 3}, Case{-0.5f, -1, 256, 1000, 0, 0, 255, 255},
                   Case{1.5f, 255, 0, -255, 1, 255, 0, 0}}) {
        // A new state for each case, so a value left by the one before cannot pass for a held one.
        platform::DrawState state;
        state.setalpha(c.alpha);
        state.setcolor(c.red, c.green, c.blue);
        EXPECT_EQ(state.alpha, c.heldalpha);
        EXPECT_EQ(state.red, c.heldred);
        EXPECT_EQ(state.green, c.heldgreen);
        EXPECT_EQ(state.blue, c.heldblue);
    }
}

TEST(DrawState, RecordingKeepsTheStateTheCallsLeave) {
    RecordingBackend backend;
    platform::ScopedBackend use(backend);
    EXPECT_EQ(backend.state(), platform::DrawState{}) << "starts at the default state";
    platform::setalpha(2.0f);
    platform::setcolor(-5, 10, 999);
    platform::setblend(platform::shadeblend);
    platform::setrotation(-90.0f);
    platform::setscale(3, 1.5f);
    platform::DrawState expected;
    expected.alpha = 1.0f;
    expected.red = 0;
    expected.green = 10;
    expected.blue = 255;
    expected.blend = platform::shadeblend;
    // Only alpha and colour are held to a range; the negative rotation and the scales are expected
    // just as they were passed.
    expected.rotation = -90.0f;
    expected.scalex = 3.0f;
    expected.scaley = 1.5f;
    EXPECT_EQ(backend.state(), expected);
    // The same setalpha(2.0f) is seen two ways: the state holds 1, the recorded call holds 2.
    EXPECT_EQ(backend.calls()[0], (Call{"setalpha", {2.0}})) << "the call keeps what was passed";
}
