// Ovals copied (opaque ones painted into a layer, others from stamps of their
// shapes) must give the pixels of the same ovals drawn as triangles: every
// size up to past the largest stamp, at every blend mode and several alphas,
// over a background of many colours, on the software renderer's surface
// formats and on a window's renderer. A run's first 64 opaque ovals are
// stamped (or stay triangles), the layer takes the rest; each drawing starts a
// run of its own, as each frame does, whatever the one before drew.
#include <gtest/gtest.h>

#include <platform/bandrunner.h>
#include <platform/graphics.h>
#include <platform/image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "canvas.h"

namespace {

using platform::sdl::OvalFill;

// Big enough that a few hundred ovals of up to 81 pixels overlap little.
constexpr int canvassize = 512;
constexpr int largeststamp = 64;  // in pixels each way
constexpr int largestbox = 81;    // past the largest stamp, so both fills show

// Every colour channel changes across the canvas, so each blend meets many.
std::shared_ptr<platform::Image> gradient() {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < canvassize; ++y) {
        for (int x = 0; x < canvassize; ++x) {
            pixels.insert(pixels.end(), {static_cast<std::uint8_t>(x * 255 / canvassize),
                                         static_cast<std::uint8_t>(y * 255 / canvassize),
                                         static_cast<std::uint8_t>((x + 3 * y) % 256), 255});
        }
    }
    return std::make_shared<platform::Image>(canvassize, canvassize, std::move(pixels));
}

struct Oval {
    float x, y, width, height;
    int r, g, b;
    float rotation, scale;
};

// Every box width from 0 to largestbox with four heights each: the same, one
// more (odd with even), the mirror size, and a scattered one; at places that
// leave some partly or wholly off the canvas; a few between pixels, a few
// turned or scaled.
std::vector<Oval> ovals() {
    std::mt19937 random(7);
    const auto upto = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    std::vector<Oval> all;
    for (int width = 0; width <= largestbox; ++width) {
        for (int height : {width, width + 1, largestbox - width, width * 37 % (largestbox + 1)}) {
            const int reach = std::max(width, height);
            auto x = static_cast<float>(upto(-reach, canvassize));
            auto y = static_cast<float>(upto(-reach, canvassize));
            if (upto(0, 15) == 0) x += 0.5f;
            const auto rotation = static_cast<float>(upto(0, 15) == 0 ? upto(-180, 180) : 0);
            const float scale = upto(0, 15) == 0 ? 1.5f : 1.0f;
            all.push_back({x, y, static_cast<float>(width), static_cast<float>(height),
                           upto(0, 255), upto(0, 255), upto(0, 255), rotation, scale});
        }
    }
    return all;
}

// Those with a stamp: neither turned nor scaled, their box whole pixels from 1
// to the largest stamp each way. They take one run, whatever their size.
std::vector<Oval> withstamps(const std::vector<Oval>& all) {
    const auto whole = [](float value) { return value == std::floor(value); };
    const auto stampsize = [](float size) { return size >= 1 && size <= largeststamp; };
    std::vector<Oval> stamped;
    std::copy_if(all.begin(), all.end(), std::back_inserter(stamped), [&](const Oval& oval) {
        return oval.rotation == 0 && oval.scale == 1 && whole(oval.x) && whole(oval.y) &&
               stampsize(oval.width) && stampsize(oval.height);
    });
    return stamped;
}

// The canvas after the background and the ovals, and the SDL calls the ovals took.
struct Drawing {
    Frame pixels;
    long calls;
};

// The SDL calls of the same ovals in each fill.
struct Calls {
    long triangles, copies;
};

template <typename Canvas>
class SdlOvalCopies : public Canvas {
protected:
    // Draws `ovals` as triangles, then copied twice over, as frames follow
    // each other: expects the triangles' pixels from both copies, and the
    // same calls from the second as from the first.
    Calls compare(const std::vector<Oval>& ovals, int mode, float alpha, const std::string& what) {
        const Drawing triangles = draw(ovals, OvalFill::triangles, mode, alpha);
        const Drawing copies = draw(ovals, OvalFill::copies, mode, alpha);
        const Drawing again = draw(ovals, OvalFill::copies, mode, alpha);
        for (const Drawing* drawing : {&copies, &again}) {
            EXPECT_EQ(drawing->pixels.differences(triangles.pixels), 0)
                << what << ": off by up to " << drawing->pixels.largestdifference(triangles.pixels);
            EXPECT_EQ(drawing->pixels.largestdifference(triangles.pixels), 0)
                << what << ": alpha channel";
        }
        EXPECT_EQ(again.calls, copies.calls) << what << ": the second drawing's calls";
        return {triangles.calls, copies.calls};
    }

private:
    // The ovals over the background, drawn in `mode` at `alpha`. The
    // background's image ends the run before, as a frame's clear does.
    Drawing draw(const std::vector<Oval>& ovals, OvalFill fill, int mode, float alpha) {
        this->backend->setovalfill(fill);
        platform::setblend(platform::solidblend);
        platform::setalpha(1);
        platform::setcolor(255, 255, 255);
        platform::drawimage(*background_, 0, 0);
        this->backend->flush();
        const long before = this->backend->drawcalls();
        platform::setblend(mode);
        platform::setalpha(alpha);
        for (const Oval& oval : ovals) {
            platform::setcolor(oval.r, oval.g, oval.b);
            platform::setrotation(oval.rotation);
            platform::setscale(oval.scale, oval.scale);
            platform::drawoval(oval.x, oval.y, oval.width, oval.height);
        }
        Frame pixels = this->frame();
        return {std::move(pixels), this->backend->drawcalls() - before};
    }

    std::shared_ptr<platform::Image> background_ = gradient();
};

using Targets =
    ::testing::Types<CanvasOf<canvassize, SDL_PIXELFORMAT_RGBA32>,
                     CanvasOf<canvassize, SDL_PIXELFORMAT_ARGB8888>,  // the benchmark's
                     CanvasOf<canvassize, SDL_PIXELFORMAT_RGB888>>;   // a window's, no alpha
TYPED_TEST_SUITE(SdlOvalCopies, Targets);

TYPED_TEST(SdlOvalCopies, GiveThePixelsOfTriangles) {
    if (!this->inmemory() && this->format != SDL_PIXELFORMAT_RGBA32) {
        GTEST_SKIP() << "one window, whatever the format";
    }
    const std::vector<Oval> every = ovals();
    const std::vector<Oval> stampable = withstamps(every);
    constexpr int othermode = 0;  // blends as alphablend
    for (int mode : {platform::maskblend, platform::solidblend, platform::alphablend,
                     platform::lightblend, platform::shadeblend, othermode}) {
        for (float alpha : {0.0f, 0.3f, 0.5f, 0.7f, 1.0f}) {
            const std::string blend =
                "mode " + std::to_string(mode) + ", alpha " + std::to_string(alpha);
            const Calls everysize = this->compare(every, mode, alpha, blend + ", every size");
            const Calls stamped = this->compare(stampable, mode, alpha, blend + ", with stamps");

            const bool nothing = mode == platform::maskblend && alpha < 0.5f;
            const bool combining = mode == platform::lightblend || mode == platform::shadeblend;
            const bool opaque =
                !nothing && (mode == platform::maskblend || (alpha == 1.0f && !combining));
            // The ovals with stamps make one run of stamps or of triangles on
            // every renderer; opaque ones are stamped up to the 64th, and the
            // layer takes the rest in one call more.
            EXPECT_EQ(stamped.copies, stamped.triangles + (opaque ? 1 : 0))
                << blend << ", with stamps";

            // On the software renderer stamps and triangles alternate, as the
            // sizes cross the largest stamp, each run a call of its own: more
            // calls show the stamps, opaque ovals' too, as no run of them
            // reaches the layer before the largest sizes. Other renderers draw
            // stamps and triangles in one call.
            if (!this->inmemory()) continue;
            const bool replacing = mode == platform::solidblend && !opaque;
            const bool roundedapart =
                (mode == platform::alphablend || mode == othermode) && !opaque;
            const bool stampsshow = !nothing && !replacing && !roundedapart;
            EXPECT_EQ(everysize.copies > everysize.triangles, stampsshow)
                << blend << ", every size: " << everysize.copies << " calls, "
                << everysize.triangles << " as triangles";
        }
    }
}

// Every band on a thread of its own, all at once, started last band first.
class ThreadPerBand final : public platform::BandRunner {
public:
    void run(int32_t count, const std::function<void(int32_t)>& band) override {
        ++runs;
        std::vector<std::thread> threads;
        for (int32_t i = count - 1; i >= 0; --i) threads.emplace_back(band, i);
        for (std::thread& thread : threads) thread.join();
    }
    int runs = 0;
};

// The layer's rows painted a band at a time on other threads, each band in
// any order: the ovals of every size, turned and scaled ones among them, that
// cross the bands' edges.
TYPED_TEST(SdlOvalCopies, GiveThePixelsOfTrianglesWithTheLayerPaintedInBandsOnThreads) {
    if (!this->inmemory() && this->format != SDL_PIXELFORMAT_RGBA32) {
        GTEST_SKIP() << "one window, whatever the format";
    }
    ThreadPerBand threads;
    this->backend->setbandrunner(&threads);
    for (int mode : {platform::maskblend, platform::solidblend, platform::alphablend}) {
        this->compare(ovals(), mode, 1.0f, "mode " + std::to_string(mode));
    }
    this->backend->setbandrunner(nullptr);
    EXPECT_GT(threads.runs, 0) << "the layer painted nothing on the threads";
}

}  // namespace
