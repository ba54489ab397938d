// The samples program: every feature of the engine in a scene of its own, with
// pause, single steps, restart, the mouse's grip, a camera and a panel.
//   samples            opens the window on the first scene
//   samples --report   also prints the program's state after every frame, with
//                      where the panel and the controls the tests drive lie
//   samples --help     prints what it is and its options
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <commandline/help.h>
#include <commandline/refusal.h>
#include <physics/render.h>
#include <platform/clock.h>
#include <platform/graphics.h>
#include <platform/pacing.h>
#include <platform/sdl/window.h>
#include <samples/app.h>
#include <samples/frame.h>
#include <samples/frameclock.h>
#include <samples/layout.h>
#include <samples/report.h>

#include "src/eventpump.h"
#include "src/imguilayer.h"
#include "src/keyboardstate.h"
#include "src/panel.h"
#include "src/windowfrontend.h"

namespace {

constexpr const char* usage = "usage: samples [--report]";
constexpr const char* about =
    "samples: every feature of the engine in a scene of its own, in a window with a panel of "
    "the scene's knobs and readings and the world's settings. H in the window lists the keys.";
constexpr commandline::OptionHelp reportoption{
    "--report", "",
    "also prints the program's state after every frame, with where the panel and the controls "
    "the tests drive lie"};

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (std::ranges::any_of(arguments, commandline::askshelp)) {
        std::fputs(commandline::help(about, usage, {reportoption}).c_str(), stdout);
        return 0;
    }
    bool report = false;
    for (const std::string_view argument : arguments) {
        if (argument == reportoption.name) {
            report = true;
        } else {
            const std::string refusal =
                commandline::refusal(argument, "an option", {reportoption.name});
            std::fprintf(stderr, "samples: %s\n%s\n", refusal.c_str(), usage);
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
    // The solver's threads are idle while a frame draws: they paint the
    // particles' rows.
    opened.window->backend().setbandrunner(&physics::solverthreads());

    samples::ImGuiLayer panel(*opened.window);
    samples::App app(samples::scenewidth(platform::graphicswidth()), platform::graphicsheight());
    samples::EventPump events(app, panel);
    samples::KeyboardState keyboard;
    samples::FrameClock clock;
    samples::WindowFrontEnd frontend(app, clock, panel, *opened.window);
    platform::FramePacer pacer(platform::systemclock(), settings.hertz);
    while (events.pump()) {
        const std::optional<samples::FrameParts> parts =
            samples::showframe(app, keyboard, frontend);
        if (!parts) break;
        pacer.pace();
        clock.endframe(samples::FrameClock::Clock::now(), *parts);
        if (report) {
            std::printf("%s %s\n", samples::reportline(app, clock).c_str(),
                        samples::panelreport(frontend.layout()).c_str());
            std::fflush(stdout);
        }
    }
    return 0;
}
