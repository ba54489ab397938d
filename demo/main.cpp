// The sandbox: a counterweighted throwing arm, a floor with a step and a
// column of particles in a 1024 by 768 window. Space releases and re-arms the
// arm, D fires a heavy ball, C drops a block of particles, holding Escape ends.
#include <cstdio>

#include <physics/physics.h>
#include <platform/graphics.h>
#include <platform/random.h>
#include <platform/sdl/window.h>
#include <sandbox/frame.h>
#include <scenes/keyboard_input.h>
#include <scenes/sandbox.h>

int main() {
    physics::initphysics();

    platform::sdl::WindowSettings settings;
    settings.width = scenes::sandbox::windowwidth;
    settings.height = scenes::sandbox::windowheight;
    settings.depth = 0;
    settings.hertz = 60;
    settings.flags = 0;
    settings.title = "Verlet sandbox";
    const platform::sdl::OpenedWindow opened = platform::sdl::openwindow(settings);
    if (!opened) {
        std::fprintf(stderr, "sandbox: %s\n", opened.error.c_str());
        return 1;
    }

    scenes::sandbox::configureworld(platform::graphicswidth(), platform::graphicsheight());
    scenes::sandbox::Scene scene = scenes::sandbox::buildscene();
    scenes::KeyboardInput keyboard;
    sandbox::runframes(scene, keyboard, platform::rnd);
    return 0;
}
