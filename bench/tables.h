// The benchmark's tables, each printed in Markdown by a file of its own;
// main lists them.
#pragma once

namespace bench {

// The machine the tables were measured on.
void machine();

// The particle pass alone, by the grid search and by the direct walk.
void particlepasses();

// The sandbox filled to 20,000 particles: a frame's step and its drawing
// passes (into a backend that draws nothing), timed apart.
void sandboxframes();

// What drawing the sandbox costs through the SDL backend: a frame's clear,
// its three drawing passes and its present, on SDL's software renderer in
// memory and on a window's renderer when there is a display.
void drawing();

// A big world's memory, and what is left of it once shutdownphysics has
// run: the resident memory of its process after the last step, against
// that of a process that built nothing.
void memoryreturned();

// How the rain's piles hold after 660 steps (60 warm-up and 600 timed), and
// what a step costs, for this engine and its peers on the same scene.
void pilequalities();

// The parallel solver on the rain, as written and with the settings that
// hold the deepest pile, on one thread and on two, beside the written step;
// then threadsinturn() and sandboxbysolver().
void parallelsolver();

// The rain on 5 sub-steps, its steps taken in turn on 1 and on 2 threads,
// ten at a time, in one world: a machine whose speed wanders from minute to
// minute slows both alike. The step after a change, which starts or ends a
// thread, is not counted.
void threadsinturn();

// The sandbox filled to 20,000 particles by the solver under test, then
// stepped on, with how fast its particles move.
void sandboxbysolver();

// The sandbox filled to 20,000 particles saved and restored whole, each time
// after a step, against the step itself, measured in one run.
void snapshots();

// The rain of 20,000 on the firm settings on both solvers, sleep off and
// on: a step while it falls, at rest, and after a heavy ball lands on it,
// with how its pile holds at rest.
void sleepingrain();

// Whole steps of this engine's scenes, beside the floor, the direct walk,
// Box2D and Chipmunk, with the memory each run takes per particle.
void wholesteps();

// Rays and boxes asked of the settled rain of 20,000: by the grid of a
// WorldQuery, by the plain scan it must agree with to the bit, and by Box2D's
// tree on the same circles; the grid's making apart; and the rays on one
// thread against two, in turns.
void queries();

// The rain of 100,000 on the firm settings, the parallel solver on the
// machine's threads and sleep on: the step while it falls and once its pile
// sleeps, and the pile drawn as the samples program shows it, in memory and
// in a window.
void frame();

// The rain of 20,000 on the firm settings and the parallel solver, asked for
// 1 to 256 threads and for the machine's, each count in a process of its own.
void threadcounts();

}  // namespace bench
