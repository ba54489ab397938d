// Marks the engine's public names. Everything is built with hidden
// visibility, so a shared build of the engine exports these and nothing else.
#pragma once

#define PHYSICS_API __attribute__((visibility("default")))
