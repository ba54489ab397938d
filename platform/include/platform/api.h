// Marks the drawing layer's public names. Everything is built with hidden
// visibility, so a shared build of the layer exports these and nothing else.
#pragma once

#define PLATFORM_API __attribute__((visibility("default")))
