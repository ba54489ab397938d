// The sandbox: a counterweighted throwing arm on a mount, a floor with a step
// and a column of particles.
//
// Shows: a lever of rigid constraints, a projectile released from it, piles.
// Built: the start-up settings fitted to the window, then every body in an
// order that fixes every registry position.
// Keys: Space releases the projectile or re-arms the arm, D fires a heavy
// ball, C drops a block of particles.
// Saved: the Scene (savescene); in the samples program the random source
// too, which colours each new projectile.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <physics/physics.h>

#include "scenes/input.h"
#include "scenes/savedstate.h"

namespace physics {
class SnapshotWriter;
class SnapshotReader;
}  // namespace physics

namespace scenes::sandbox {

enum class Sling { armed, released };

// What the program keeps of the world it built.
struct Scene {
    int32_t nextid = 2;  // next free collision ID
    Sling sling = Sling::armed;
    std::shared_ptr<physics::Constraint> releaselink;  // arm tip to the projectile
    // The four particles that re-arming puts back in place.
    std::shared_ptr<physics::Verlet> armtip;
    std::shared_ptr<physics::Verlet> weighttop;
    std::shared_ptr<physics::Verlet> weightright;
    std::shared_ptr<physics::Verlet> weightleft;
};

// The sandbox program's window, in pixels.
inline constexpr int32_t windowwidth = 1024;
inline constexpr int32_t windowheight = 768;

// Fits the world to a window of `width` by `height` pixels and sets the
// sandbox's dynamics. Call after initphysics and after the window is open.
void configureworld(int32_t width, int32_t height);

// Builds the whole scene, in an order that fixes every registry position.
Scene buildscene();

// A block of `columns` by `rows` small particles 10 units apart, its top-left
// one at (x, y), made column by column, each with an ID of its own.
int32_t makeverletgrid(Scene& scene, int32_t x, int32_t y, int32_t columns, int32_t rows);

// The keys' work: D fires the heavy ball, C drops a block, the space bar
// releases or re-arms the sling.
void applykeys(Scene& scene, Input& input, const Random& random);

// The scene's own state for a snapshot of its world; what it keeps of the
// world goes as the snapshot's references.
void savescene(const Scene& scene, physics::SnapshotWriter& snapshot, StateWriter& state);
// The scene a snapshot's state describes, its records taken from the reader.
// Throws physics::SnapshotError for a state the scene could not go on from.
Scene loadscene(const physics::SnapshotReader& snapshot, StateReader& state);

// Where the sandbox's window shows the particle count: the text's top-left
// corner (window pixels) from the world's top-left corner, which is the
// window's.
inline constexpr float countx = 1.0f;
inline constexpr float county = 40.0f;

// The three drawing passes: constraints, particles, segments.
void drawpasses();
// The three drawing passes and the text line with the particle count.
void drawframe();

// The text line the program shows.
std::string particlecounttext();

}  // namespace scenes::sandbox
