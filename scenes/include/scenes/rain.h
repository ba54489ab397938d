// Rain: many particles dropped into an open box, where they pile up.
//
// Shows: piles of many particles; the scene the benchmarks measure at sizes
// from a thousand to a hundred thousand.
// Built: `count` particles of radius 3 and mass 0.1, each with an ID of its
// own, on a square-ish grid above a box of a floor and two walls.
// In the samples program, a "firm" switch sets the contact-quality settings
// that hold a pile of 20,000 (docs/contact-quality.md) the moment it changes,
// and the written ones when it is cleared. As written, on either solver, that
// pile squeezes particles out at the box's bottom corners, past the ends of
// the floor and the walls; the firm settings keep every one in.
#pragma once

#include <cstdint>

namespace scenes {

// Where the rain falls: `count` particles on a square-ish grid, `spacing`
// apart, above an open box of a floor and two walls.
struct RainLayout {
    int32_t count = 0;
    int32_t columns = 0;
    int32_t rows = 0;
    float spacing = 8.0f;  // between particle centres (world units)
    float radius = 3.0f;
    float mass = 0.1f;
    float left = 0.0f;  // inner faces of the walls (world units)
    float right = 0.0f;
    float top = 0.0f;     // the walls' top ends
    float floor = 0.0f;   // the floor's height
    float firstx = 0.0f;  // the first particle's centre
    float firsty = 0.0f;
};

RainLayout rainlayout(int32_t count);

// Sets the world and drops the rain into its box. Call after initphysics on
// an empty world.
void buildrain(int32_t count);

// The contact-quality settings that hold the pile of 20,000, the "firm"
// switch's: 5 sub-steps, swept segment contacts, coincident centres
// separated.
void firmsettings();
// Whether the world steps with those settings now, however they were set.
bool firminforce();

}  // namespace scenes
