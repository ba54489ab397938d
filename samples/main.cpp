// The samples program: every feature of the engine in a scene of its own, with
// pause, single steps, restart, the mouse's grip, a camera and a panel.
//   samples            opens the window on the first scene
//   samples --report   also prints the program's state after every frame, with
//                      where the panel and the controls the tests drive lie
#include <cstdio>
#include <string_view>

#include <platform/graphics.h>
#include <platform/sdl/window.h>
#include <samples/app.h>
#include <samples/layout.h>
#include <samples/report.h>

#include "src/eventpump.h"
#include "src/imguilayer.h"
#include "src/keyboardstate.h"
#include "src/panel.h"

#include <imgui.h>

namespace {

constexpr const char* usage = "usage: samples [--report]";

}  // namespace

int main(int argc, char** argv) {
    bool report = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--report") {
            report = true;
        } else {
            std::fprintf(stderr, "%s\n", usage);
            return 2;
        }
    }

    platform::sdl::WindowSettings settings;
    settings.width = samples::windowwidth;
    settings.height = samples::windowheight;
    settings.title = "Verlet samples";
    const platform::sdl::OpenedWindow opened = platform::sdl::openwindow(settings);
    if (!opened) {
        std::fprintf(stderr, "samples: %s\n", opened.error.c_str());
        return 1;
    }

    samples::ImGuiLayer panel(*opened.window);
    samples::App app(samples::scenewidth(platform::graphicswidth()), platform::graphicsheight());
    samples::EventPump events(app);
    samples::KeyboardState keyboard;
    while (events.pump() && app.keys(keyboard)) {
        app.update();
        panel.begin();
        const samples::PanelLayout layout = samples::drawpanel(app, ImGui::GetIO().Framerate);
        platform::cls();
        app.draw();
        opened.window->backend().flush();
        panel.end();
        platform::flip(-1);
        if (report) {
            std::printf("%s %s\n", samples::reportline(app).c_str(),
                        samples::panelreport(layout).c_str());
            std::fflush(stdout);
        }
    }
    return 0;
}
