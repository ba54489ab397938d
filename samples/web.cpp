// The samples in the browser: the samples program's scenes on the page's
// canvas, with an HTML panel beside it (index.html) in place of Dear ImGui.
// The panel calls the functions below; the keys, the mouse's gestures and
// the frame are the desktop program's. index.html?scene=N&frames=F runs
// scene N for F frames as fast as it can, shows the last, and writes "done"
// into the element with id "done"; an address it refuses is shown in the
// element with id "error" (samples/pageaddress.h).
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <physics/physics.h>
#include <platform/web/canvasbackend.h>
#include <platform/web/frameloop.h>
#include <platform/web/keyevents.h>
#include <platform/web/page.h>
#include <samples/app.h>
#include <samples/control.h>
#include <samples/frame.h>
#include <samples/frameclock.h>
#include <samples/gestures.h>
#include <samples/layout.h>
#include <samples/pageaddress.h>
#include <samples/worldcounts.h>
#include <samples/worldsettings.h>
#include <scenes/keyboard_input.h>

namespace {

constexpr const char* canvasselector = "#canvas";
// A mouse event's `button`, as the DOM numbers them.
constexpr unsigned short domleftbutton = 0;
constexpr unsigned short domrightbutton = 2;

// Everything the page keeps from frame to frame.
struct Page {
    platform::web::CanvasBackend canvas{samples::scenewidth(samples::windowwidth),
                                        samples::windowheight};
    platform::ScopedBackend installed{canvas};
    samples::App app{canvas.width(), canvas.height(), samples::Host::page};
    samples::Gestures gestures{app};
    samples::FrontEnd frontend;  // the panel is the page's HTML
    samples::FrameClock clock;
    scenes::KeyboardInput keyboard;
    std::string text;  // what the last call handed to the panel
};

// The page's one Page, made by main() and kept while the page is open: the
// panel's functions and the mouse's callbacks reach it here.
std::unique_ptr<Page> page;

// The scene's knobs, the program's switches over what is shown, then the
// world's settings.
std::vector<samples::Control> controls() {
    std::vector<samples::Control> all;
    for (const scenes::Knob& knob : page->app.sample().knobs()) {
        all.push_back(samples::controlof(knob));
    }
    for (samples::Control& shown : page->app.viewcontrols()) all.push_back(std::move(shown));
    for (samples::Control& setting : samples::worldsettings()) all.push_back(std::move(setting));
    return all;
}

// The kind's name in the page's list of controls.
const char* kindname(samples::ControlKind kind) {
    switch (kind) {
        case samples::ControlKind::number:
            return "number";
        case samples::ControlKind::whole:
            return "whole";
        case samples::ControlKind::onoff:
            return "switch";
        case samples::ControlKind::choice:
            return "choice";
    }
    return "number";
}

// A number with digits enough to read back as the same double.
std::string exact(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Runs the panel's or the page's work; whatever it throws is shown on the
// page and stops the frames, rather than ending the program.
template <class Work>
void guarded(Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        platform::web::showerror(std::string("samples: ") + error.what());
        platform::web::stopframes();
    }
}

// A page's frame never asks to end: the browser closes its tab.
void nextframe() {
    if (const auto parts = samples::showframe(page->app, page->keyboard, page->frontend)) {
        page->clock.endframe(samples::FrameClock::Clock::now(), *parts);
    }
}

samples::MouseButton buttonof(unsigned short button) {
    if (button == domleftbutton) return samples::MouseButton::left;
    if (button == domrightbutton) return samples::MouseButton::right;
    return samples::MouseButton::other;
}

EM_BOOL onmouse(int type, const EmscriptenMouseEvent* event, void*) {
    const auto x = static_cast<float>(event->targetX);
    const auto y = static_cast<float>(event->targetY);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) page->gestures.press(buttonof(event->button), x, y);
    if (type == EMSCRIPTEN_EVENT_MOUSEUP) page->gestures.release(buttonof(event->button));
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) page->gestures.move(x, y);
    return EM_TRUE;
}

EM_BOOL onwheel(int, const EmscriptenWheelEvent* event, void*) {
    // A notch down (a positive deltaY) zooms out, as SDL's wheel does; a
    // sideways scroll zooms neither way.
    const float notches = event->deltaY < 0 ? 1.0f : (event->deltaY > 0 ? -1.0f : 0.0f);
    page->gestures.wheel(notches, static_cast<float>(event->mouse.targetX),
                         static_cast<float>(event->mouse.targetY));
    return EM_TRUE;
}

void listenformouse() {
    emscripten_set_mousedown_callback(canvasselector, nullptr, true, onmouse);
    emscripten_set_mousemove_callback(canvasselector, nullptr, true, onmouse);
    emscripten_set_mouseup_callback(canvasselector, nullptr, true, onmouse);
    emscripten_set_wheel_callback(canvasselector, nullptr, true, onwheel);
}

}  // namespace

// The panel's side: index.html calls these through Module.ccall. Text goes
// back in one string the page keeps until the next call.
extern "C" {

// The catalogue's scene names, one a line.
EMSCRIPTEN_KEEPALIVE const char* samples_scenes() {
    page->text.clear();
    for (const scenes::CatalogueEntry& entry : scenes::catalogue()) {
        page->text.append(entry.name).append("\n");
    }
    return page->text.c_str();
}

EMSCRIPTEN_KEEPALIVE int samples_selected() {
    return static_cast<int>(page->app.selected());
}
EMSCRIPTEN_KEEPALIVE void samples_select(int index) {
    guarded([index] { page->app.select(static_cast<std::size_t>(index)); });
}
EMSCRIPTEN_KEEPALIVE void samples_togglepause() {
    page->app.togglepause();
}
EMSCRIPTEN_KEEPALIVE void samples_stepone() {
    page->app.stepone();
}
EMSCRIPTEN_KEEPALIVE void samples_restart() {
    guarded([] { page->app.restart(); });
}
EMSCRIPTEN_KEEPALIVE void samples_save() {
    guarded([] { page->app.savesnapshot(); });
}
EMSCRIPTEN_KEEPALIVE void samples_restore() {
    guarded([] { page->app.restoresnapshot(); });
}

// The scene, the run, the counts, the readings, the view and the mouse's
// grip, and the snapshot, one a line.
EMSCRIPTEN_KEEPALIVE const char* samples_status() {
    const samples::App& app = page->app;
    std::string& text = page->text;
    text.assign(app.entry().shows).append("\n\n");
    text += (app.paused() ? "paused at frame " : "frame ") + std::to_string(app.frames()) + "\n";
    for (const std::string& line : samples::countlines()) text += line + "\n";
    for (const scenes::Reading& reading : app.sample().readings()) {
        char value[32];
        std::snprintf(value, sizeof value, "%g", reading.value);  // as the desktop panel writes it
        text += reading.label + " " + value + "\n";
    }
    char view[64];
    std::snprintf(view, sizeof view, "zoom %.2f%s\n", static_cast<double>(physics::zoomx),
                  app.grab().held() ? ", a particle held" : "");
    text += view;
    if (const auto& held = app.snapshot()) {
        text += "held: " + held->snapshot.scene + ", frame " + std::to_string(held->frame) + "\n";
    }
    if (!app.snapshotproblem().empty()) text += app.snapshotproblem() + "\n";
    return text.c_str();
}

// The program's keys that work on the page, then the scene's, one a line.
EMSCRIPTEN_KEEPALIVE const char* samples_help() {
    page->text.clear();
    for (const std::string& line : page->app.helplines()) page->text.append(line).append("\n");
    return page->text.c_str();
}

// The scene's knobs and the world's settings as the program holds them now,
// one a line: "label|low|high|value|text|kind|first|second", the value to
// the bit, the text as the desktop panel writes it, kind "number", "whole",
// "switch" or "choice", and a choice's two names last (empty for the other
// kinds).
EMSCRIPTEN_KEEPALIVE const char* samples_controls() {
    page->text.clear();
    for (const samples::Control& control : controls()) {
        page->text += control.label + "|" + exact(control.low) + "|" + exact(control.high) + "|" +
                      exact(samples::valueof(control)) + "|" + samples::valuetext(control) + "|" +
                      kindname(control.kind) + "|" + control.names[0] + "|" + control.names[1] +
                      "\n";
    }
    return page->text.c_str();
}

// Sets the control at `index` of samples_controls(), held to its range. A
// knob that rebuilds the scene rebuilds it once the user lets go (`done`),
// not at each move of a slider.
EMSCRIPTEN_KEEPALIVE void samples_setcontrol(int index, double value, int done) {
    guarded([index, value, done] {
        const std::vector<samples::Control> all = controls();
        if (index < 0 || static_cast<std::size_t>(index) >= all.size()) return;
        const samples::Control& control = all[static_cast<std::size_t>(index)];
        samples::setvalue(control, value);
        if (done != 0 && control.rebuilds) page->app.restart();
    });
}

// The frame rate and where the frames' time went, each over the frames of
// the last second, as the desktop panel's time section writes them.
EMSCRIPTEN_KEEPALIVE const char* samples_times() {
    const samples::FrameClock& clock = page->clock;
    const samples::FrameParts parts = clock.parts();
    char text[160];
    std::snprintf(text, sizeof text,
                  "%.0f frames per second, %.1f ms a frame\nstep %.2f ms\n"
                  "drawing and present %.2f ms\n",
                  clock.framespersecond(), clock.framemilliseconds(), parts.step, parts.drawing);
    page->text = text;
    return page->text.c_str();
}

}  // extern "C"

// No words: the samples, run by the display's refresh. "--scene N --frames
// F": the headless run of the tests; other words are refused on the page.
int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    std::optional<samples::HeadlessRun> headless;
    if (!words.empty()) {
        const auto read = samples::readpageaddress(words);
        if (const std::string* refusal = std::get_if<std::string>(&read)) {
            platform::web::showerror("samples: " + *refusal + "\n" + samples::pageusage);
            return 2;
        }
        headless = std::get<samples::HeadlessRun>(read);
    }
    guarded([&headless] {
        physics::initphysics();
        page = std::make_unique<Page>();
        if (headless) {
            page->app.select(headless->scene);
            for (int frame = 0; frame < headless->frames; ++frame) page->app.update();
            platform::cls();
            page->app.draw();
            platform::flip(0);
            platform::web::showtext("done", "frames " + std::to_string(headless->frames));
        } else {
            platform::web::listenforkeys();
            listenformouse();
            platform::web::runeachframe([] { guarded(nextframe); });
        }
    });
    return 0;
}
