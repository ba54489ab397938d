#include "platform/web/frameloop.h"

#include <emscripten/emscripten.h>

#include <memory>

namespace platform::web {

namespace {

// The page has one frame loop, as emscripten has one main loop.
std::unique_ptr<std::function<void()>> framefunction;

void callframe(void* frame) {
    (*static_cast<std::function<void()>*>(frame))();
}

}  // namespace

void runeachframe(std::function<void()> frame) {
    stopframes();
    framefunction = std::make_unique<std::function<void()>>(std::move(frame));
    // A rate of 0 asks for requestAnimationFrame; main() returns at once.
    emscripten_set_main_loop_arg(callframe, framefunction.get(), 0, false);
}

void stopframes() {
    if (!framefunction) return;
    emscripten_cancel_main_loop();
    framefunction.reset();
}

}  // namespace platform::web
