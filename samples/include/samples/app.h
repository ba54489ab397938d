// The samples program apart from its window: the scene list, pause, single
// steps, restart, the camera keys, the mouse's grip, a snapshot held in
// memory and the key help. The program feeds it the keyboard and the mouse;
// the tests feed it scripts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <physics/physics.h>
#include <platform/keyboard.h>
#include <scenes/input.h>
#include <scenes/sample.h>
#include <scenes/samplesnapshot.h>
#include <scenes/view.h>

#include "samples/camera.h"
#include "samples/control.h"
#include "samples/grab.h"

namespace samples {

// The program's own keys; the scenes use others.
inline constexpr int keypause = 'P';
inline constexpr int keystep = 'O';
inline constexpr int keyrestart = 'R';
inline constexpr int keyhelp = 'H';
inline constexpr int keyprevious = '[';
inline constexpr int keynext = ']';
inline constexpr int keysave = platform::keys::f5;
inline constexpr int keyrestore = platform::keys::f9;
inline constexpr int keyfitview = 'Z';

// Where this frame's time went inside the engine and the scene, in
// milliseconds: none of the step's while no step was taken.
struct FrameTimes {
    physics::StepProfile passes;  // the engine's passes, summed over the frame's steps
    double drawing = 0.0;         // the scene's drawing passes
};

// Where the program runs. A page has no key overlay to hide (its panel lists
// the keys) and no program for Escape to end (the browser closes its tab).
enum class Host { window, page };

// The scene as it was saved: which, at what frame, and its snapshot, with
// the view its scene was fitted to when built.
struct HeldSnapshot {
    std::size_t scene = 0;  // in the catalogue
    int64_t frame = 0;
    scenes::SampleSnapshot snapshot;
    View fitted;
};

class App {
public:
    // Opens the first scene of the catalogue in a window of this size.
    App(int32_t width, int32_t height, Host host = Host::window);
    ~App();

    // The program's keys, then the scene's. False once Escape asks to end,
    // which it never does on a page.
    bool keys(scenes::Input& input);
    // One step of the scene, unless paused; while paused, the single steps asked for.
    void update();
    // The scene and the mouse's grip. The key help is the panel's to show.
    void draw();

    // Builds the catalogue's scene at `index` on a fresh world.
    void select(std::size_t index);
    // The scene after (+1) or before (-1) this one, wrapping around.
    void turn(int direction);
    // The same scene built again on a fresh world, as the panel stands: its
    // knobs and the world's settings the panel shows keep their values.
    // Choosing a scene (select, turn) builds it with its own.
    void restart();
    void togglepause() { paused_ = !paused_; }
    // One step while paused.
    void stepone() { ++pendingsteps_; }
    void togglehelp() { helpshown_ = !helpshown_; }
    // Puts back the view the scene was built with, fitted to the world,
    // however the view has been moved and zoomed since.
    void fitview() { showview(fitted_); }
    // The program's own switches over what the window shows, beside the
    // world's settings: they change no result.
    std::vector<Control> viewcontrols();
    // Ends the mouse's grip, then holds the scene, its world and its frame
    // count in memory in place of what was held.
    void savesnapshot();
    // Ends the mouse's grip, then puts the held snapshot back, its frame
    // count with it, in a new object of its scene: the scene shown switches
    // to the snapshot's when another is shown. Nothing held, or a snapshot
    // refused, leaves the world as it was, with a word in snapshotproblem().
    void restoresnapshot();

    // The mouse, in window pixels. The left button's press goes to the
    // scene first; a press the scene does not take, the grip takes. The
    // scene hears where the cursor is from every call, and once a frame.
    void press(float windowx, float windowy);
    // A move with the left button down.
    void drag(float windowx, float windowy);
    // A move with the left button up.
    void hover(float windowx, float windowy);
    void release();

    // The scene's part of the window, from its left edge (pixels).
    int32_t scenewidth() const { return width_; }
    std::size_t selected() const { return selected_; }
    const scenes::CatalogueEntry& entry() const;
    scenes::Sample& sample() { return *sample_; }
    const scenes::Sample& sample() const { return *sample_; }
    bool paused() const { return paused_; }
    // Steps taken since the scene was built.
    int64_t frames() const { return frames_; }
    bool helpshown() const { return helpshown_; }
    const FrameTimes& times() const { return times_; }
    const Grab& grab() const { return grab_; }
    const std::optional<HeldSnapshot>& snapshot() const { return snapshot_; }
    // Why the last save or restore did nothing; empty after one that worked.
    const std::string& snapshotproblem() const { return snapshotproblem_; }
    // The lines of the key help: the program's keys that work where it
    // runs, then the scene's.
    std::vector<std::string> helplines() const;

private:
    void rebuild();
    // Lets go of the left button's drag, the grip's or the scene's.
    void enddrag();
    // Tells the scene which world point lies under the cursor now.
    void pointscene();

    int32_t width_;
    int32_t height_;
    Host host_;
    std::size_t selected_ = 0;
    std::unique_ptr<scenes::Sample> sample_;
    bool paused_ = false;
    int pendingsteps_ = 0;
    int64_t frames_ = 0;
    bool helpshown_ = false;
    bool tintsleeping_ = false;
    View fitted_;  // the view the scene was built with
    FrameTimes times_;
    Grab grab_;
    bool scenedrag_ = false;  // the left button's drag is the scene's, not the grip's
    // Where the mouse was last over the scene (window pixels); none before it came.
    std::optional<scenes::WindowPoint> cursor_;
    std::optional<HeldSnapshot> snapshot_;
    std::string snapshotproblem_;
};

}  // namespace samples
