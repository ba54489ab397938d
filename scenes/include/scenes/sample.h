// A scene of the samples program: it builds a world that shows one feature of
// the engine, answers its own keys, steps and draws it, and offers the
// numbers the panel shows and sets.
//
// The program owns the world's life: it calls initphysics, sets the window's
// size, then build(); to restart it calls shutdownphysics and does the same
// again on the same object, so knob values survive a restart. Keys the
// program keeps for itself (P, O, R, H, [, ], F5, F9, the arrows, Escape)
// are not for scenes.
//
// The mouse reaches a scene in world units. The program's grip pulls a
// particle with the left button unless the scene takes the press for itself;
// either way the scene hears where the cursor is.
//
// A scene saves and restores whatever it keeps between frames beside a
// snapshot of its world (samplesnapshot.h does the whole of it); a scene
// restored into a Sample that was never built goes on as the saved one would.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <physics/snapshothooks.h>

#include "scenes/input.h"
#include "scenes/savedstate.h"

namespace physics {
class SnapshotWriter;
class SnapshotReader;
}  // namespace physics

namespace scenes {

// A number of the scene on the panel, read by the scene while it runs: a
// slider for a number, a checkbox for a switch (whose range is 0 to 1).
struct Knob {
    std::string label;
    std::variant<float*, int32_t*, bool*> value;
    float low = 0.0f;
    float high = 1.0f;
    bool rebuilds = false;  // the scene must be built again to take it up
};

// A key the scene answers, for the help on screen.
struct KeyUse {
    int key;
    std::string does;
};

// A number the scene measures, on the panel and for the tests.
struct Reading {
    std::string label;
    double value;
};

class Sample {
public:
    virtual ~Sample() = default;

    // Builds the world on a fresh engine for a window of `width` by `height`
    // pixels: the settings, the view, the bodies.
    virtual void build(int32_t width, int32_t height) = 0;
    // Once per frame, paused or not.
    virtual void keys(Input& input);
    // One step of the world, with whatever the scene does around it.
    virtual void step();
    // The world and the scene's own marks, through the drawing layer.
    virtual void draw();

    // The left button went down over the world point. True: the scene takes
    // this drag for itself, the program's grip takes no particle, and the
    // drag ends with release().
    virtual bool press(float x, float y);
    // The end of a drag the scene took.
    virtual void release();
    // Where the cursor is, the button down or not: after each move of the
    // mouse, and each frame, since the view or the world may move under it.
    virtual void pointer(float x, float y);

    virtual std::vector<Knob> knobs();
    virtual std::vector<KeyUse> keyuses() const;
    virtual std::vector<Reading> readings() const;

    // What a snapshot of the scene's world needs: keys for its images, its
    // own particle types. The same for saving and restoring.
    virtual physics::SnapshotHooks hooks() const;
    // The scene's own state (not its knobs: samplesnapshot.h saves those),
    // the records it keeps as the snapshot's references.
    virtual void save(physics::SnapshotWriter& snapshot, StateWriter& state) const;
    // Reads what save() wrote and resolves its references while the world is
    // still the old one, and returns what puts that state in place once the
    // world is the snapshot's. Throws physics::SnapshotError, the scene
    // untouched, for a state it could not go on from.
    virtual std::function<void()> restore(const physics::SnapshotReader& snapshot,
                                          StateReader& state);
};

// The first reading with this label; a scene's tests ask for what it promises.
double reading(const Sample& sample, std::string_view label);

struct CatalogueEntry {
    std::string_view name;
    std::string_view shows;
    std::unique_ptr<Sample> (*make)();
};

// Every scene of the samples program, in the order the program lists them.
std::span<const CatalogueEntry> catalogue();

}  // namespace scenes
