// The SDL backend draws lines and ovals in batches: the pixels must be those
// of drawing each shape on its own, in the order drawn, and the number of SDL
// calls must follow the changes of drawing state, not the number of shapes.
#include <gtest/gtest.h>

#include <platform/graphics.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

#include "canvas.h"

namespace {

// One shape with the drawing state it is drawn in.
struct Shape {
    bool oval;
    float x, y, width, height;  // a line's second end is (x + width, y + height)
    int blend;
    float alpha;
    Rgb colour;
    float rotation, scalex, scaley;
};

void draw(const Shape& s) {
    platform::setblend(s.blend);
    platform::setalpha(s.alpha);
    platform::setcolor(s.colour.r, s.colour.g, s.colour.b);
    platform::setrotation(s.rotation);
    platform::setscale(s.scalex, s.scaley);
    if (s.oval) {
        platform::drawoval(s.x, s.y, s.width, s.height);
    } else {
        platform::drawline(s.x, s.y, s.x + s.width, s.y + s.height, 1);
    }
}

// Overlapping shapes of every size down to a pixel, in every blend mode,
// mostly in runs of one kind and mode, so that both the order within a batch
// and the order across batches show. Ovals take a colour and alpha each;
// lines one per run, as the engine's line passes draw them.
std::vector<Shape> mixedshapes(int count) {
    std::mt19937 random(2024);
    const auto between = [&random](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const auto upto = [&random](int high) {
        return std::uniform_int_distribution<int>(0, high)(random);
    };
    std::vector<Shape> shapes;
    int blend = platform::alphablend;
    bool oval = true;
    float alpha = 1;
    Rgb colour{255, 255, 255};
    for (int i = 0; i < count; ++i) {
        if (upto(7) == 0) {
            blend = platform::maskblend + upto(platform::shadeblend - platform::maskblend);
        }
        if (upto(7) == 0) oval = !oval;
        if (oval || upto(7) == 0) {
            alpha = between(0, 1);
            colour = {upto(255), upto(255), upto(255)};
        }
        shapes.push_back({oval, between(-8, 60), between(-8, 60), between(-5, 30), between(-5, 30),
                          blend, alpha, colour, upto(3) == 0 ? between(-180, 180) : 0.0f,
                          between(0.5f, 2), between(0.5f, 2)});
    }
    return shapes;
}

void drawoval(float x, float y, float size) {
    platform::drawoval(x, y, size, size);
}

void fullwhiteoval() {
    platform::setcolor(255, 255, 255);
    drawoval(-20, -20, 104);  // covers the whole canvas
}

}  // namespace

using SdlBatching = Canvas;

TEST_F(SdlBatching, ManyShapesInOneFrameGiveThePixelsOfDrawingThemOneByOne) {
    const std::vector<Shape> shapes = mixedshapes(400);
    const Rgb background{60, 90, 120};

    fill(background);
    const Frame empty = frame();
    const long before = backend->drawcalls();
    for (const Shape& s : shapes) draw(s);
    const Frame batched = frame();
    const long batchedcalls = backend->drawcalls() - before;

    fill(background);
    const long firstcall = backend->drawcalls();
    for (const Shape& s : shapes) {
        draw(s);
        backend->flush();
    }
    const Frame onebyone = frame();
    const long onebyonecalls = backend->drawcalls() - firstcall;

    EXPECT_EQ(batched.differences(onebyone), 0);
    EXPECT_GT(onebyone.differences(empty), size * size / 2)
        << "the shapes cover most of the canvas";
    EXPECT_LT(3 * batchedcalls, onebyonecalls) << "drawn in batches";
}

TEST_F(SdlBatching, ShapesKeepTheirOrderAcrossChangesOfBlendModeAndKind) {
    // Each drawn at alpha 0.5 in a grey, through (32, 32).
    struct Step {
        int blend;
        int grey;
        bool oval;  // or a line
    };
    constexpr int added = platform::lightblend, blended = platform::alphablend;
    struct Case {
        const char* what;
        std::vector<Step> steps;
        // The grey at (32, 32) on grey 20, within 2 as renderers round each
        // blend their own way; another order gives another grey.
        int expected;
    };
    const Case cases[] = {
        // (20 + 100 / 2) / 2 + 200 / 2; the other way round, (20 + 200) / 2 + 100 / 2 = 160.
        {"an added oval, then a blended one", {{added, 100, true}, {blended, 200, true}}, 135},
        {"a blended oval, then an added one", {{blended, 200, true}, {added, 100, true}}, 160},
        {"an added line, then a blended oval", {{added, 100, false}, {blended, 200, true}}, 135},
        {"a blended oval, then an added line", {{blended, 200, true}, {added, 100, false}}, 160},
        {"an added line, then a blended line", {{added, 100, false}, {blended, 200, false}}, 135},
        {"blended, added, then blended in black",
         {{blended, 200, true}, {added, 100, true}, {blended, 0, true}},
         80},
    };
    for (const Case& c : cases) {
        fill({20, 20, 20});
        for (const Step& step : c.steps) {
            platform::setblend(step.blend);
            platform::setalpha(0.5f);
            platform::setcolor(step.grey, step.grey, step.grey);
            if (step.oval) {
                drawoval(0, 0, 64);
            } else {
                platform::drawline(0, 32, 63, 32, 1);
            }
        }
        const Rgb drawn = pixel(32, 32);
        EXPECT_LE(std::abs(drawn.r - c.expected), 2) << c.what << ": " << drawn;
    }
}

TEST_F(SdlBatching, OvalsWithRowsOfOnePixelKeepTheirBlendModeAndLeaveItToTheNext) {
    fill({100, 100, 100});
    platform::setblend(platform::lightblend);
    platform::setalpha(0.5f);
    platform::setcolor(100, 50, 20);
    platform::drawoval(5, 2, 3, 30);  // its rows near the ends are one pixel wide
    drawoval(20, 20, 30);
    const Rgb added{150, 125, 110};  // 100 + colour / 2
    EXPECT_EQ(count({100, 100, 100}) + count(added), size * size)
        << "every pixel either left or added to once";
    EXPECT_GT(count(added), 700);
}

TEST_F(SdlBatching, HeldBackShapesAreDrawnBeforeAnImageTextOrAClear) {
    std::vector<std::uint8_t> red;
    for (int i = 0; i < size * size; ++i) red.insert(red.end(), {255, 0, 0, 255});
    const platform::Image image(size, size, red);
    struct Case {
        const char* what;
        std::function<void()> after;  // drawn over a white oval that covers the canvas
        Rgb colour;
        int least;  // pixels of that colour when the oval came first; none otherwise
    };
    const Case cases[] = {
        {"an image", [&] { platform::drawimage(image, 0, 0); }, {255, 0, 0}, size * size},
        {"text",
         [] {
             platform::setcolor(255, 0, 0);
             platform::drawtext("Hi", 5, 7);
         },
         {255, 0, 0},
         10},
        {"a clear", [] { platform::cls(); }, {0, 0, 0}, size * size},
    };
    for (const Case& c : cases) {
        platform::cls();
        fullwhiteoval();
        c.after();
        EXPECT_GE(count(c.colour), c.least) << c.what;
    }
}

TEST_F(SdlBatching, APresentDrawsWhatIsHeldBackFirst) {
    if (!inmemory()) GTEST_SKIP() << "a window's frame after a present is not defined";
    fullwhiteoval();
    platform::flip(0);
    EXPECT_EQ(rendered().at(32, 32), (Rgb{255, 255, 255}));
}

TEST_F(SdlBatching, TheBackendDrawsWhatIsHeldBackBeforeItGoes) {
    fullwhiteoval();
    EXPECT_EQ(rendered().at(32, 32), (Rgb{0, 0, 0})) << "held back until now";
    backend.reset();
    EXPECT_EQ(rendered().at(32, 32), (Rgb{255, 255, 255}));
}

TEST_F(SdlBatching, DrawCallsFollowTheRunsOfDrawingStateNotTheShapes) {
    const auto ovals = [](int n) {
        for (int i = 0; i < n; ++i) {
            platform::setcolor(i % 256, 255 - i % 256, 128);
            platform::setalpha(static_cast<float>(i % 10) / 10.0f);
            platform::setrotation(static_cast<float>(i));
            drawoval(static_cast<float>(i % 50), static_cast<float>(i % 40), 10);
        }
    };
    const auto lines = [](int n) {
        for (int i = 0; i < n; ++i) {
            platform::drawline(0, static_cast<float>(i % 64), 63, static_cast<float>(i % 30), 1);
        }
    };
    struct Case {
        const char* what;
        std::function<void(int)> draw;
        int fixed, pershape;  // SDL calls in a frame of n shapes: fixed + pershape * n
    };
    const Case cases[] = {
        // A clear, the batch, a present.
        {"ovals of many colours, alphas and angles", ovals, 3, 0},
        {"lines in one colour", lines, 3, 0},
        {"lines, ovals and lines again, as the engine's passes draw",
         [&](int n) {
             lines(n);
             ovals(n);
             lines(n);
         },
         5, 0},
        {"ovals in two blend modes by turns",
         [](int n) {
             for (int i = 0; i < n; ++i) {
                 platform::setblend(i % 2 == 0 ? platform::alphablend : platform::lightblend);
                 drawoval(static_cast<float>(i % 50), 10, 10);
             }
         },
         2, 1},
        {"lines in a new colour each",
         [](int n) {
             for (int i = 0; i < n; ++i) {
                 platform::setcolor(i % 2 * 255, 0, 0);
                 platform::drawline(0, static_cast<float>(i % 64), 63, 5, 1);
             }
         },
         2, 1},
    };
    for (const Case& c : cases) {
        for (int n : {10, 1000}) {
            platform::setblend(platform::alphablend);
            platform::setcolor(255, 255, 255);
            platform::setalpha(1);
            platform::setrotation(0);
            const long before = backend->drawcalls();
            platform::cls();
            c.draw(n);
            platform::flip(0);
            EXPECT_EQ(backend->drawcalls() - before, c.fixed + c.pershape * n)
                << c.what << ", " << n << " shapes";
        }
    }
}
