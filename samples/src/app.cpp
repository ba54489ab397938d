#include "samples/app.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include <platform/graphics.h>
#include <platform/keyboard.h>
#include <scenes/view.h>

#include "samples/camera.h"
#include "samples/sleeptint.h"
#include "samples/worldsettings.h"

namespace samples {

namespace {

using Clock = std::chrono::steady_clock;

// How far the arrow keys move the view each frame, in window pixels.
constexpr float panstep = 8.0f;
// How near a particle's edge the cursor must be to take it, in window pixels.
constexpr float grabreach = 24.0f;

double millisecondssince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// How bright the world's bounds are drawn, of 255 in each channel.
constexpr int boundsgrey = 70;

// The world's bounds, faintly: particles stop at them, and with nothing
// drawn there they would seem to stop in mid-air.
void drawbounds() {
    const auto left = static_cast<float>(physics::boundsleft);
    const auto top = static_cast<float>(physics::boundstop);
    const auto right = static_cast<float>(physics::boundsright);
    const auto bottom = static_cast<float>(physics::boundsbottom);
    platform::setcolor(boundsgrey, boundsgrey, boundsgrey);
    scenes::worldline(left, top, right, top);
    scenes::worldline(right, top, right, bottom);
    scenes::worldline(right, bottom, left, bottom);
    scenes::worldline(left, bottom, left, top);
    platform::setcolor(255, 255, 255);
}

std::string keyname(int key) {
    if (key == platform::keys::space) return "Space";
    if (key == platform::keys::enter) return "Enter";
    if (key == platform::keys::escape) return "Escape";
    if (key == platform::keys::f5) return "F5";
    if (key == platform::keys::f9) return "F9";
    return std::string(1, static_cast<char>(key));
}

// A line of the key help: what is pressed, then what it does.
std::string helpline(std::string_view pressed, std::string_view does) {
    return std::string(pressed) + "  " + std::string(does);
}

// The program's keys in the help's order, named from the constants keys()
// reads, so the help says what the handling does; the mouse and the arrows
// are named in words.
struct ProgramKey {
    std::string pressed;
    std::string_view does;
    bool windowonly = false;  // does nothing on a page
};

std::vector<ProgramKey> programkeys() {
    return {
        {keyname(keypause), "pause or run"},
        {keyname(keystep), "one step while paused"},
        {keyname(keyrestart), "restart the scene, keeping the panel's settings"},
        {keyname(keysave), "save the scene in memory"},
        {keyname(keyrestore), "restore the scene saved, switching to it"},
        {keyname(keyprevious) + " " + keyname(keynext), "the scene before or after"},
        {"Arrows, right-drag", "move the view"},
        {"Wheel", "zoom about the cursor"},
        {keyname(keyfitview), "fit the view to the world again"},
        {"Left-drag", "pull a particle"},
        {keyname(keyhelp), "hide these keys", true},
        {keyname(scenes::keyescape), "quit", true},
    };
}

}  // namespace

App::App(int32_t width, int32_t height, Host host) : width_(width), height_(height), host_(host) {
    select(0);
}

App::~App() {
    grab_.forget();
    physics::shutdownphysics();
}

const scenes::CatalogueEntry& App::entry() const {
    return scenes::catalogue()[selected_];
}

void App::select(std::size_t index) {
    selected_ = index % scenes::catalogue().size();
    sample_ = entry().make();
    rebuild();
}

void App::turn(int direction) {
    const std::size_t count = scenes::catalogue().size();
    select((selected_ + count + (direction % static_cast<int>(count))) % count);
}

// The scene is built again as the panel stands: its knobs keep their values
// in the scene object, and the world's settings are put back after the build.
void App::restart() {
    const std::vector<Control> settings = worldsettings();
    const std::vector<double> kept = valuesof(settings);
    rebuild();
    putback(settings, kept);
}

void App::rebuild() {
    grab_.forget();
    scenedrag_ = false;
    physics::shutdownphysics();
    physics::initphysics();
    sample_->build(width_, height_);
    fitted_ = currentview();
    frames_ = 0;
    pendingsteps_ = 0;
    times_ = {};
}

bool App::keys(scenes::Input& input) {
    if (host_ == Host::window && input.held(scenes::keyescape)) return false;
    if (input.hits(keypause) > 0) togglepause();
    pendingsteps_ += input.hits(keystep);
    if (input.hits(keyhelp) > 0) togglehelp();
    if (input.hits(keyrestart) > 0) restart();
    if (input.hits(keysave) > 0) savesnapshot();
    if (input.hits(keyrestore) > 0) restoresnapshot();
    if (input.hits(keyfitview) > 0) fitview();
    // Each press turns one scene.
    const int turns = input.hits(keynext) - input.hits(keyprevious);
    if (turns != 0) turn(turns);

    const float right = input.held(platform::keys::right) ? 1.0f : 0.0f;
    const float left = input.held(platform::keys::left) ? 1.0f : 0.0f;
    const float down = input.held(platform::keys::down) ? 1.0f : 0.0f;
    const float up = input.held(platform::keys::up) ? 1.0f : 0.0f;
    // The arrow shows which way the eye moves; the world moves the other way.
    pan(panstep * (left - right), panstep * (up - down));

    sample_->keys(input);
    return true;
}

void App::update() {
    const int steps = paused_ ? pendingsteps_ : 1;
    pendingsteps_ = 0;
    times_.passes = {};
    for (int i = 0; i < steps; ++i) {
        grab_.pull();  // the mouse's pull acts once per step, before it
        sample_->step();
        times_.passes.particles += physics::steptimes.particles;
        times_.passes.constraints += physics::steptimes.constraints;
        times_.passes.segments += physics::steptimes.segments;
        times_.passes.sleep += physics::steptimes.sleep;
        ++frames_;
    }
    // The view may have moved under the cursor, and the world under it.
    pointscene();
}

void App::draw() {
    drawbounds();
    const Clock::time_point start = Clock::now();
    sample_->draw();
    times_.drawing = millisecondssince(start);
    if (tintsleeping_) tintsleeping();
    grab_.draw();
}

std::vector<Control> App::viewcontrols() {
    return {onoff("tint sleeping particles", tintsleeping_)};
}

void App::press(float windowx, float windowy) {
    hover(windowx, windowy);
    const scenes::WindowPoint at = scenes::toworld(windowx, windowy);
    scenedrag_ = sample_->press(at.x, at.y);
    if (!scenedrag_) grab_.take(at.x, at.y, grabreach / physics::zoomx);
}

void App::drag(float windowx, float windowy) {
    hover(windowx, windowy);
    if (scenedrag_) return;
    const scenes::WindowPoint at = scenes::toworld(windowx, windowy);
    grab_.follow(at.x, at.y);
}

void App::hover(float windowx, float windowy) {
    cursor_ = scenes::WindowPoint{windowx, windowy};
    pointscene();
}

void App::release() {
    enddrag();
}

void App::enddrag() {
    grab_.release();
    if (scenedrag_) sample_->release();
    scenedrag_ = false;
}

void App::pointscene() {
    if (!cursor_) return;
    const scenes::WindowPoint at = scenes::toworld(cursor_->x, cursor_->y);
    sample_->pointer(at.x, at.y);
}

std::vector<std::string> App::helplines() const {
    std::vector<std::string> lines;
    for (const ProgramKey& key : programkeys()) {
        if (key.windowonly && host_ == Host::page) continue;
        lines.push_back(helpline(key.pressed, key.does));
    }
    for (const scenes::KeyUse& use : sample_->keyuses()) {
        lines.push_back(helpline(keyname(use.key), use.does));
    }
    return lines;
}

}  // namespace samples
