// window: a chain swinging from a fixed point above a pile of balls, drawn by
// the engine's own passes in a window. Space drops another ball; holding
// Escape ends it.
//   window             runs until Escape is held
//   window --frames N  runs N frames, then prints what it drew
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <physics/physics.h>
#include <platform/graphics.h>
#include <platform/keyboard.h>
#include <platform/sdl/window.h>

namespace {

void buildworld() {
    physics::resetworld();  // bounds and active area: the whole window
    physics::gravityy = 0.1f;
    std::shared_ptr<physics::Verlet> previous =
        physics::Verlet::Create(320, 40, 4, 1, 1, 0, 0, 0, 0);  // fixed
    for (int i = 1; i <= 12; ++i) {
        auto link = physics::Verlet::Create(320 + 15.0f * i, 40, 4, 1, 1, 1, 0, 0, 0);
        physics::Constraint::Create(previous, link, 1.0f, 0, 0, -1.0f);
        previous = link;
    }
    physics::Polyseg::Create(40, 420, 600, 420, 0.1f, 0);
}

void dropball(int id) {
    auto ball = physics::Verlet::Create(200 + 7.0f * (id % 30), 60, 12, 1, id, 1, 0, 0, 0.1f);
    ball->color(120 + 5 * (id % 20), 180, 255);
}

}  // namespace

int main(int argc, char** argv) {
    int frames = -1;  // until Escape
    if (argc == 3 && std::strcmp(argv[1], "--frames") == 0) frames = std::atoi(argv[2]);

    platform::sdl::WindowSettings settings;
    settings.width = 640;
    settings.height = 480;
    settings.title = "physics: window example";
    const platform::sdl::OpenedWindow opened = platform::sdl::openwindow(settings);
    if (!opened) {
        std::fprintf(stderr, "window: %s\n", opened.error.c_str());
        return 1;
    }

    physics::initphysics();
    buildworld();
    int nextid = 2;
    for (int frame = 0; frame != frames && platform::keydown(platform::keys::escape) == 0;
         ++frame) {
        if (platform::keyhit(platform::keys::space) > 0 || frame % 40 == 0) dropball(nextid++);
        platform::cls();
        physics::stepphysics(1);
        physics::drawphysics();
        platform::flip(-1);
    }
    std::printf("window: %d particles, %ld draw calls\n", physics::verletcount,
                opened.window->backend().drawcalls());
    physics::shutdownphysics();
    return 0;
}
