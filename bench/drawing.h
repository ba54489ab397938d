// What drawing the sandbox costs through the SDL backend: a frame's clear,
// its three drawing passes and its present, on SDL's software renderer in
// memory and on a window's renderer when there is a display.
#pragma once

namespace bench {

// Prints the table, in Markdown.
void drawing();

}  // namespace bench
