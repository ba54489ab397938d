// A canvas for pixel tests, installed as the drawing layer's backend: SDL's
// software renderer drawing into a surface in memory, which needs no display,
// or with PHYSICS_TEST_RENDERER=window set, the accelerated renderer of a
// real window (run under xvfb-run), to check that both give the same pixels.
// A canvas is square, 64 pixels unless a test needs more room, and its
// surface in memory is RGBA32 unless a test names another format.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <platform/backend.h>
#include <platform/clock.h>
#include <platform/sdl/rendererbackend.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << '(' << c.r << ", " << c.g << ", " << c.b << ')';
}

// Within 1 in each channel: renderers round their blending differently.
inline bool near(const Rgb& a, const Rgb& b) {
    return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1;
}

// The smallest rectangle holding every pixel that differs from the background.
struct Extent {
    int left, top, right, bottom;  // right and bottom inclusive
    bool operator==(const Extent&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Extent& e) {
    return out << "x " << e.left << ".." << e.right << ", y " << e.top << ".." << e.bottom;
}

// The canvas's pixels at one moment.
class Frame {
public:
    Frame(int size, std::vector<Uint8> rgba) : size_(size), rgba_(std::move(rgba)) {}

    Rgb at(int x, int y) const {
        const Uint8* p = &rgba_[static_cast<std::size_t>((y * size_ + x) * 4)];
        return {p[0], p[1], p[2]};
    }

    std::optional<Extent> drawn(Rgb background) const {
        std::optional<Extent> extent;
        for (int y = 0; y < size_; ++y) {
            for (int x = 0; x < size_; ++x) {
                if (at(x, y) == background) continue;
                if (!extent) extent = Extent{x, y, x, y};
                extent->left = std::min(extent->left, x);
                extent->top = std::min(extent->top, y);
                extent->right = std::max(extent->right, x);
                extent->bottom = std::max(extent->bottom, y);
            }
        }
        return extent;
    }

    int count(Rgb colour) const {
        int found = 0;
        for (int y = 0; y < size_; ++y) {
            for (int x = 0; x < size_; ++x) found += at(x, y) == colour;
        }
        return found;
    }

    // The pixels whose colour differs from the other frame's.
    int differences(const Frame& other) const {
        int found = 0;
        for (int y = 0; y < size_; ++y) {
            for (int x = 0; x < size_; ++x) found += at(x, y) != other.at(x, y);
        }
        return found;
    }

    // The largest difference of one channel, alpha included, from the other
    // frame's same pixel.
    int largestdifference(const Frame& other) const {
        int largest = 0;
        for (std::size_t i = 0; i < rgba_.size(); ++i) {
            largest = std::max(largest, std::abs(rgba_[i] - other.rgba_[i]));
        }
        return largest;
    }

private:
    int size_;
    std::vector<Uint8> rgba_;
};

template <int Size, Uint32 Format = SDL_PIXELFORMAT_RGBA32>
class CanvasOf : public ::testing::Test {
protected:
    static constexpr int size = Size;
    static constexpr Uint32 format = Format;

    void SetUp() override {
        const char* renderer = std::getenv("PHYSICS_TEST_RENDERER");
        if (renderer && std::string(renderer) == "window") {
            ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
            window_ = SDL_CreateWindow("pixels", 0, 0, size, size, 0);
            ASSERT_NE(window_, nullptr) << SDL_GetError();
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
            ASSERT_NE(renderer_, nullptr) << "no accelerated renderer: " << SDL_GetError();
        } else {
            surface_ = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, Format);
            renderer_ = SDL_CreateSoftwareRenderer(surface_);
        }
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        backend = std::make_unique<platform::sdl::RendererBackend>(renderer_, 60,
                                                                   platform::systemclock());
        use_ = std::make_unique<platform::ScopedBackend>(*backend);
        fill({0, 0, 0});
    }

    void TearDown() override {
        use_.reset();
        backend.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        if (window_) {
            SDL_DestroyWindow(window_);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    // Fills the whole canvas, opaque, over everything drawn so far.
    void fill(Rgb c) {
        backend->flush();
        SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g),
                               static_cast<Uint8>(c.b), 255);
        SDL_RenderClear(renderer_);
    }

    // The pixels, with the lines and ovals the backend holds back drawn first.
    Frame frame() const {
        if (backend) backend->flush();
        return rendered();
    }

    // The pixels as SDL has them, without what the backend holds back.
    Frame rendered() const {
        std::vector<Uint8> rgba(size * size * 4);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), size * 4);
        return Frame(size, std::move(rgba));
    }

    Rgb pixel(int x, int y) const { return frame().at(x, y); }
    std::optional<Extent> drawn(Rgb background = {0, 0, 0}) const {
        return frame().drawn(background);
    }
    int count(Rgb colour) const { return frame().count(colour); }
    // The software renderer on a surface: a present leaves its pixels as they were.
    bool inmemory() const { return surface_ != nullptr; }

    std::unique_ptr<platform::sdl::RendererBackend> backend;

private:
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<platform::ScopedBackend> use_;
};

using Canvas = CanvasOf<64>;
