// Opening the graphics window, on SDL's dummy video driver (no display
// needed) and where no window can open.
#include <SDL.h>
#include <gtest/gtest.h>

#include <platform/graphics.h>
#include <platform/keyboard.h>
#include <platform/sdl/window.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "fake_clock.h"

namespace {

// Sets an environment variable (or unsets it, given nullopt) for one test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(SdlWindow, OpensAsTheDrawingLayersBackendAndClosesBackToNone) {
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    platform::keyboard().press('D');
    {
        platform::sdl::OpenedWindow opened =
            platform::sdl::openwindow({.width = 320, .height = 200, .title = "test"});
        ASSERT_TRUE(opened) << opened.error;
        EXPECT_TRUE(opened.error.empty());
        EXPECT_EQ(platform::currentbackend(), &opened.window->backend());
        EXPECT_EQ(platform::graphicswidth(), 320);
        EXPECT_EQ(platform::graphicsheight(), 200);
        EXPECT_EQ(platform::keyhit('D'), 0) << "key states start cleared";
        EXPECT_EQ(SDL_GetWindowFlags(opened.window->sdlwindow()) & SDL_WINDOW_FULLSCREEN, 0u);

        // A close request ends nothing: the window stays and keeps working.
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        EXPECT_EQ(platform::keydown(platform::keys::escape), 0);
        EXPECT_EQ(platform::graphicswidth(), 320);
        platform::cls();
        platform::drawtext("still here", 1, 40);
        platform::flip(0);
    }
    EXPECT_EQ(platform::currentbackend(), nullptr);
    EXPECT_EQ(platform::graphicswidth(), 0);
}

TEST(SdlWindow, FlipPacesOnTheWindowsClockOnlyWithSyncMinusOne) {
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    FakeClock clock;
    platform::sdl::OpenedWindow opened =
        platform::sdl::openwindow({.width = 64, .height = 48, .hertz = 60, .clock = &clock});
    ASSERT_TRUE(opened) << opened.error;
    platform::flip(-1);
    platform::flip(0);
    platform::flip(1);
    platform::flip(-1);
    platform::flip(-1);
    EXPECT_EQ(clock.sleeps, (std::vector<std::int64_t>{5016, 5033, 5050}));
}

TEST(SdlWindow, WithoutADisplayOpeningFailsWithTheCause) {
    struct Case {
        const char* what;
        const char* driver;
    };
    for (Case c : {Case{"x11 without DISPLAY", "x11"}, Case{"an unknown driver", "nosuchdriver"}}) {
        ScopedEnv driver("SDL_VIDEODRIVER", c.driver);
        ScopedEnv display("DISPLAY", std::nullopt);
        ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
        platform::sdl::OpenedWindow opened = platform::sdl::openwindow({});
        EXPECT_FALSE(opened) << c.what;
        EXPECT_EQ(opened.window, nullptr) << c.what;
        const std::string cause = SDL_GetError();
        ASSERT_FALSE(cause.empty()) << c.what;
        EXPECT_NE(opened.error.find(cause), std::string::npos)
            << c.what << ": SDL's reason is named in: " << opened.error;
        EXPECT_NE(opened.error.find("1024x768 window"), std::string::npos) << opened.error;
        EXPECT_NE(opened.error.find("xvfb-run"), std::string::npos) << opened.error;
        EXPECT_EQ(platform::graphicswidth(), 0) << c.what;
    }
}

// What a new user on a server or over SSH has: no display and no driver
// named. SDL then falls back to a driver that draws into memory; a window
// there would never be seen, so opening fails as it does without a display.
TEST(SdlWindow, WithNoDisplayAndNoDriverNamedOpeningFails) {
    ScopedEnv driver("SDL_VIDEODRIVER", std::nullopt);
    ScopedEnv display("DISPLAY", std::nullopt);
    ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
    platform::sdl::OpenedWindow opened = platform::sdl::openwindow({});
    EXPECT_FALSE(opened);
    EXPECT_NE(opened.error.find("1024x768 window: no display found"), std::string::npos)
        << opened.error;
    EXPECT_NE(opened.error.find("xvfb-run"), std::string::npos) << opened.error;
    EXPECT_EQ(opened.error.find('\n'), std::string::npos) << "one line: " << opened.error;
    EXPECT_EQ(platform::currentbackend(), nullptr);
}

TEST(SdlWindow, ADriverThatShowsNothingOpensWhenNamedOnPurpose) {
    // SDL's software renderer on a plain surface: offscreen would otherwise
    // load Mesa's EGL for either, which this test has no need of.
    ScopedEnv renderer("SDL_RENDER_DRIVER", "software");
    ScopedEnv framebuffer("SDL_FRAMEBUFFER_ACCELERATION", "0");
    for (const char* named : {"offscreen", "dummy"}) {
        ScopedEnv driver("SDL_VIDEODRIVER", named);
        ScopedEnv display("DISPLAY", std::nullopt);
        platform::sdl::OpenedWindow opened = platform::sdl::openwindow({.width = 64, .height = 48});
        EXPECT_TRUE(opened) << named << ": " << opened.error;
    }
}
