// Real pixels from the SDL backend on the software renderer.
#include <gtest/gtest.h>

#include <platform/graphics.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "canvas.h"

using platform::Image;

namespace {

// Makes an image of one colour and alpha, four bytes a pixel in the order red, green, blue, alpha.
// The colour parts must lie in 0..255, as the casts would wrap other values.
std::shared_ptr<Image> solid(int width, int height, Rgb c, int alpha = 255) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < width * height; ++i) {
        pixels.insert(pixels.end(),
                      {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
                       static_cast<std::uint8_t>(c.b), static_cast<std::uint8_t>(alpha)});
    }
    return std::make_shared<Image>(width, height, std::move(pixels));
}

}  // namespace

using SdlDrawing = Canvas;

TEST_F(SdlDrawing, AnOvalFillsItsBoxAndNoMore) {
    struct Case {
        const char* what;
        float x, y, width, height, scalex, scaley, rotation;
        std::optional<Extent> expected;
    };
    // Extents include both ends, so a box 20 wide from x 10 ends at 29. Turned 90 degrees
    // clockwise about (40, 10), the width of 20 runs down to y 29 and the height of 10 runs left,
    // over x 30 to 39.
    const Case cases[] = {
        {"circle", 10, 20, 20, 20, 1, 1, 0, Extent{10, 20, 29, 39}},
        {"ellipse", 3, 5, 40, 12, 1, 1, 0, Extent{3, 5, 42, 16}},
        {"scaled about its corner", 10, 20, 10, 8, 2, 2, 0, Extent{10, 20, 29, 35}},
        {"turned 90 degrees clockwise about its corner", 40, 10, 20, 10, 1, 1, 90,
         Extent{30, 10, 39, 29}},
        {"an empty box", 30, 30, 0, 0, 1, 1, 0, std::nullopt},
        {"a box of no width", 30, 30, 0, 10, 1, 1, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        // The canvas is cleared because drawn() looks at all of it, and scale and rotation are set
        // for each case because they last until set again.
        platform::cls();
        platform::setscale(c.scalex, c.scaley);
        platform::setrotation(c.rotation);
        platform::drawoval(c.x, c.y, c.width, c.height);
        EXPECT_EQ(drawn(), c.expected) << c.what;
    }
    platform::cls();
    platform::setscale(1, 1);
    platform::setrotation(0);
    platform::drawoval(10, 20, 20, 20);
    EXPECT_EQ(pixel(20, 30), (Rgb{255, 255, 255})) << "filled at the centre";
    EXPECT_EQ(pixel(10, 20), (Rgb{0, 0, 0})) << "the box's corners lie outside the circle";
}

TEST_F(SdlDrawing, AnOvalCoversExactlyThePixelsWhoseCentresLieInside) {
    struct Case {
        float x, y, width, height, rotation;
    };
    // A corner between pixels, then a turn in each direction.
    for (Case c : {Case{3.3f, 5, 40, 12, 0}, Case{32, 10, 30, 14, 30}, Case{50, 50, 7, 3, -120}}) {
        platform::cls();
        platform::setrotation(c.rotation);
        platform::drawoval(c.x, c.y, c.width, c.height);
        const double turn = c.rotation * std::numbers::pi / 180;
        const Frame drawing = frame();
        int wrong = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // The pixel centre in the box's own frame, turned back.
                const double dx = x + 0.5 - c.x, dy = y + 0.5 - c.y;
                // Undoes the rotation about the corner, then moves the origin to the oval's
                // centre. At a turn of 90 degrees, a point 10 pixels below the corner has dx 0 and
                // dy 10, which puts it 10 along the width: u = 10 - width / 2.
                const double u = dx * std::cos(turn) + dy * std::sin(turn) - c.width / 2;
                const double v = -dx * std::sin(turn) + dy * std::cos(turn) - c.height / 2;
                // The ellipse equation: q is below 1 inside, 1 on the outline and above 1 outside.
                const double q = std::pow(u / (c.width / 2), 2) + std::pow(v / (c.height / 2), 2);
                if (std::fabs(q - 1) < 1e-3) continue;  // on the outline: either way
                const bool lit = drawing.at(x, y) == Rgb{255, 255, 255};
                // Counts both kinds of error, pixels lit outside the oval and pixels left dark
                // inside it.
                wrong += lit != (q < 1);
            }
        }
        EXPECT_EQ(wrong, 0) << "rotation " << c.rotation;
    }
}

TEST_F(SdlDrawing, AnOvalBlendsEachPixelItCoversOnce) {
    fill({20, 20, 20});
    platform::setblend(platform::lightblend);
    platform::setalpha(0.5f);
    platform::setcolor(100, 100, 100);
    platform::setrotation(17);
    platform::drawoval(8, 4, 50, 30);
    // A pixel covered twice would be 20 + 50 + 50 = 120 and fall into neither count, so the sum
    // below would miss the canvas size.
    const int covered = count({70, 70, 70});  // 20 + 100 * 0.5
    // The full oval has an area of about pi * 25 * 15 = 1178 pixels, so this bound rules out one
    // that is largely missing.
    EXPECT_GT(covered, 900);
    EXPECT_EQ(count({20, 20, 20}) + covered, size * size) << "no pixel added to twice";
}

TEST_F(SdlDrawing, EachBlendModeCombinesWithTheFrameByItsFormula) {
    const Rgb background{100, 150, 200};
    const Rgb colour{200, 100, 50};
    struct Case {
        int mode;
        float alpha;
        Rgb expected;
    };
    // Products are taken over 255. Mode 5 gives a red of 200 * 100 / 255 = 78, and its alpha of
    // 0.5 plays no part. Mode 3 gives a red of 200 * 0.5 + 100 * 0.5 = 150, and mode 4 a blue of
    // 50 * 0.5 + 200 = 225.
    const Case cases[] = {
        {1, 0.5f, colour},      // alpha at least 0.5: drawn, opaque
        {1, 0.4f, background},  // below: not drawn
        {2, 0.5f, colour},          {3, 0.5f, {150, 125, 125}},  // src * a + dst * (1 - a)
        {4, 0.5f, {200, 200, 225}},                              // src * a + dst
        {5, 0.5f, {78, 59, 39}},                                 // src * dst
        {0, 0.5f, {150, 125, 125}},                              // outside 1..5: as 3
    };
    const auto image = solid(64, 64, {255, 255, 255});
    for (const Case& c : cases) {
        platform::setblend(c.mode);
        platform::setalpha(c.alpha);
        platform::setcolor(colour.r, colour.g, colour.b);
        // The background is renewed before each of the three shapes, or the next would blend with
        // the last one's result. This relies on fill leaving the blend mode, alpha and colour set
        // above in force.
        fill(background);
        platform::drawoval(0, 0, 64, 64);
        // (32, 32) lies within the oval, the image and the line alike, so one expected colour
        // serves all three.
        EXPECT_PRED2(near, pixel(32, 32), c.expected) << "oval, mode " << c.mode;
        fill(background);
        platform::drawimage(*image, 0, 0);  // white pixels tinted by the colour
        EXPECT_PRED2(near, pixel(32, 32), c.expected) << "image, mode " << c.mode;
        fill(background);
        platform::drawline(0, 32, 63, 32, 1);
        EXPECT_PRED2(near, pixel(32, 32), c.expected) << "line, mode " << c.mode;
    }
}

TEST_F(SdlDrawing, MaskModeDrawsOnlyPixelsWhoseAlphaTimesTheDrawingAlphaReachesHalf) {
    // Two columns: red of alpha 200 on the left, blue of alpha 128 on the right.
    std::vector<std::uint8_t> pixels;
    for (int row = 0; row < 2; ++row) {
        pixels.insert(pixels.end(), {255, 0, 0, 200, 0, 0, 255, 128});
    }
    const Image image(2, 2, pixels);
    struct Case {
        float alpha;
        Rgb left, right;
    };
    const Rgb grey{50, 50, 50};
    // The left pixel's alpha is 200 / 255 = 0.784, which gives 0.549 at 0.7 but 0.471 at 0.6. The
    // right one's is 128 / 255 = 0.502, which passes at 1.0 and drops to 0.351 at 0.7. Pixels that
    // pass are opaque, so their colours arrive undimmed.
    for (Case c : {Case{1.0f, {255, 0, 0}, {0, 0, 255}}, Case{0.7f, {255, 0, 0}, grey},
                   Case{0.6f, grey, grey}}) {
        fill(grey);
        platform::setblend(platform::maskblend);
        platform::setalpha(c.alpha);
        platform::drawimage(image, 10, 10);
        EXPECT_EQ(pixel(10, 10), c.left) << c.alpha;
        EXPECT_EQ(pixel(11, 10), c.right) << c.alpha;
    }
}

TEST_F(SdlDrawing, AnImageIsTintedAndPlacedByItsHandle) {
    // The handle is settled when the image is made, so the setting is on just for that call. A 4
    // by 2 image gets the handle (2, 1), which lands on (20, 30) and puts the left top pixel at
    // (18, 29).
    platform::automidhandle(true);
    const auto centred = solid(4, 2, {200, 100, 50});
    platform::automidhandle(false);
    platform::setcolor(128, 255, 0);
    platform::drawimage(*centred, 20, 30);
    EXPECT_EQ(drawn(), (Extent{18, 29, 21, 30}));
    // Red is 200 * 128 / 255 = 100, green stays 100, and blue is multiplied by 0.
    EXPECT_PRED2(near, pixel(20, 30), (Rgb{100, 100, 0}));

    struct Case {
        const char* what;
        float scalex, scaley, rotation;
        Extent expected;
    };
    // At scale 2 the two columns on either side of the handle become four, x 16 to 23. Mirroring
    // swaps the sides but keeps that range. Turned 90 degrees, the width of 4 spans y 28 to 31 and
    // the height of 2 spans x 19 to 20.
    const Case cases[] = {
        {"scaled about the handle", 2, 3, 0, {16, 27, 23, 32}},
        {"mirrored about the handle", -2, 1, 0, {16, 29, 23, 30}},
        {"turned 90 degrees about the handle", 1, 1, 90, {19, 28, 20, 31}},
    };
    for (const Case& c : cases) {
        platform::cls();
        platform::setscale(c.scalex, c.scaley);
        platform::setrotation(c.rotation);
        platform::drawimage(*centred, 20, 30);
        EXPECT_EQ(drawn(), c.expected) << c.what;
    }
}

TEST_F(SdlDrawing, ImagesHaveOnlyFrameZero) {
    const auto image = solid(4, 4, {255, 255, 255});
    // The last argument is the frame. A frame past the first draws nothing instead of falling back
    // to frame 0.
    platform::drawimage(*image, 10, 10, 1);
    EXPECT_EQ(drawn(), std::nullopt);
}

TEST_F(SdlDrawing, ALineEndsOnItsLastPixelOnlyWhenAskedTo) {
    struct Case {
        const char* what;
        float x1, y1, x2, y2;
        int lastpixel;
        Extent expected;
        int pixels;
    };
    // A line lights one pixel per step along its longer direction: from y 2 to 20 that is 19,
    // although x moves by just 2. Fractional ends are rounded down, so 2.5 to 7.99 covers pixels 2
    // to 7.
    const Case cases[] = {
        {"with the last pixel", 5, 10, 15, 10, 1, {5, 10, 15, 10}, 11},
        {"without it", 5, 10, 15, 10, 0, {5, 10, 14, 10}, 10},
        {"backwards", 15, 10, 5, 10, 1, {5, 10, 15, 10}, 11},
        {"diagonal", 0, 0, 9, 9, 1, {0, 0, 9, 9}, 10},
        {"steep", 3, 2, 5, 20, 1, {3, 2, 5, 20}, 19},
        {"between pixels: the pixels holding the ends",
         2.5f,
         4.9f,
         7.99f,
         4.1f,
         1,
         {2, 4, 7, 4},
         6},
        {"far beyond the window", -1e9f, 5, 1e9f, 5, 1, {0, 5, 63, 5}, 64},
    };
    for (const Case& c : cases) {
        platform::cls();
        platform::drawline(c.x1, c.y1, c.x2, c.y2, c.lastpixel);
        EXPECT_EQ(drawn(), c.expected) << c.what;
        // The extent alone would not show a gap in the line or a pixel too many beside it.
        EXPECT_EQ(count({255, 255, 255}), c.pixels) << c.what;
    }
}

TEST_F(SdlDrawing, ALineTurnsAndScalesAboutItsFirstEnd) {
    platform::setrotation(90);
    platform::setscale(2, 1);
    platform::drawline(30, 10, 35, 10, 1);
    // The length of 5 doubles to 10, and the turn points it straight down: y 10 to 20 with the
    // last pixel, in column 30.
    EXPECT_EQ(drawn(), (Extent{30, 10, 30, 20}));
}

TEST_F(SdlDrawing, TextHangsFromItsTopLeftCornerInTheCurrentColour) {
    platform::setcolor(255, 0, 0);
    platform::drawtext("Hi", 5, 7);
    const std::optional<Extent> extent = drawn();
    // Stops the test here, as the lines below read the extent.
    ASSERT_TRUE(extent.has_value()) << "the text drew nothing";
    EXPECT_GE(extent->left, 5);
    EXPECT_GE(extent->top, 7);
    EXPECT_LE(extent->left, 8) << "the first glyph starts at the corner";
    EXPECT_LE(extent->bottom, 7 + 20);
    EXPECT_GT(extent->right - extent->left, 6) << "two glyphs wide";
    EXPECT_GT(count({255, 0, 0}), 10) << "solid glyph pixels take the colour";
    const Frame text = frame();
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Rgb p = text.at(x, y);
            // Partly covered glyph edges may be a darker red. Neither part can be negative, so a
            // sum of 0 means both are 0.
            ASSERT_EQ(p.g + p.b, 0) << "only shades of red, at " << x << ", " << y;
        }
    }
}

// A corner between pixels is taken to the nearest pixel, so every glyph
// keeps the stems it was rendered with: an accelerated renderer samples a
// text half a pixel off unevenly, dimming some of its letters.
TEST_F(SdlDrawing, TextLandsOnTheNearestWholePixel) {
    struct Case {
        float x, y;
        int wholex, wholey;
    };
    // Halves go up in both directions: 4.5 must land on 5, where rounding to the nearest even
    // number would give 4.
    const Case cases[] = {{5.5f, 7.5f, 6, 8},
                          {5.3f, 7.2f, 5, 7},
                          {5.7f, 6.6f, 6, 7},
                          {4.5f, 3.5f, 5, 4},
                          {6.0f, 7.0f, 6, 7}};
    for (const Case& c : cases) {
        platform::cls();
        // The same text drawn at the whole pixel is the reference, so the test needs no knowledge
        // of the glyph shapes.
        platform::drawtext("pass thr", static_cast<float>(c.wholex), static_cast<float>(c.wholey));
        const Frame whole = frame();
        platform::cls();
        platform::drawtext("pass thr", c.x, c.y);
        EXPECT_EQ(frame().differences(whole), 0) << "at " << c.x << ", " << c.y;
    }
}

TEST_F(SdlDrawing, ClsClearsToBlackAndHeldValuesReachThePixels) {
    // White first, so that the clear has something to remove; drawn() takes black as empty.
    fill({255, 255, 255});
    platform::cls();
    EXPECT_EQ(drawn(), std::nullopt);
    platform::setalpha(7.0f);           // held to 1: opaque
    platform::setcolor(300, -20, 128);  // held to (255, 0, 128)
    platform::drawoval(0, 0, 64, 64);
    EXPECT_EQ(pixel(32, 32), (Rgb{255, 0, 128}));
    EXPECT_EQ(platform::graphicswidth(), size);
    EXPECT_EQ(platform::graphicsheight(), size);
}
