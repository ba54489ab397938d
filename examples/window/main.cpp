// window: a chain swinging from a fixed point above a pile of balls, drawn by
// the engine's own passes in a window. Space drops another ball; holding
// Escape ends it.
//   window             runs until Escape is held
//   window --frames N  runs N frames, then prints what it drew
#include <charconv>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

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

// The frames of "--frames N", or why the arguments are not that.
std::variant<int, std::string> framesasked(int argc, char** argv) {
    const auto notanoption = [](std::string_view word) {
        return "'" + std::string(word) + "' is not an option (--frames)";
    };
    if (std::string_view(argv[1]) != "--frames") return notanoption(argv[1]);
    if (argc == 2) return std::string("--frames needs a value: a whole number from 0");
    if (argc > 3) return notanoption(argv[3]);
    const std::string_view count = argv[2];
    int frames = 0;
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), frames);
    if (error != std::errc() || end != count.data() + count.size() || frames < 0) {
        return "--frames: '" + std::string(count) + "' is not a whole number from 0";
    }
    return frames;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = -1;  // until Escape
    if (argc > 1) {
        const auto asked = framesasked(argc, argv);
        if (const std::string* refusal = std::get_if<std::string>(&asked)) {
            std::fprintf(stderr, "window: %s\nusage: window [--frames N]\n", refusal->c_str());
            return 2;
        }
        frames = std::get<int>(asked);
    }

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
