// The sandbox in the browser: the desktop program's frames on the page's
// canvas at the display's refresh, with the count line shown beside it too.
// With words in its address (sandbox.html?frames=N&keys=F:K,...&hash, which
// the page turns into sandbox-run's command line) it runs the frames headless
// as fast as it can, shows the last one, and writes the state hash into the
// element with id "hash". Whatever stops it is shown in the element with id
// "error": the word it refuses and what is allowed in its place, then the
// usage; a saved run it refuses; a refused engine call.
#include <cinttypes>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include <physics/physics.h>
#include <platform/random.h>
#include <platform/web/canvasbackend.h>
#include <platform/web/frameloop.h>
#include <platform/web/keyevents.h>
#include <platform/web/page.h>
#include <sandbox/frame.h>
#include <sandbox/headlessrun.h>
#include <sandbox/runoptions.h>
#include <sandbox/statehash.h>
#include <scenes/keyboard_input.h>
#include <scenes/sandbox.h>

namespace {

// Everything the page keeps from frame to frame.
struct Page {
    platform::web::CanvasBackend canvas{scenes::sandbox::windowwidth,
                                        scenes::sandbox::windowheight};
    platform::ScopedBackend installed{canvas};
    scenes::sandbox::Scene scene;
    std::string countline;

    // The count line beside the canvas, rewritten when it changes.
    void showcount() {
        std::string now = scenes::sandbox::particlecounttext();
        if (now == countline) return;
        countline = std::move(now);
        platform::web::showtext("count", countline);
    }
};

// How the address's words are sandbox-run's, said under the usage when one is refused.
constexpr const char* addresswords =
    "The address gives sandbox-run's options without their dashes: "
    "sandbox.html?frames=600&keys=10:d&hash is --frames 600 --keys 10:d --hash.";

std::string hashtext() {
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, sandbox::statehash());
    return text;
}

// The scripted run, then its last frame shown; the state hash when asked.
// The page has no files to save to; a run to load it fetches beforehand.
void runheadless(Page& page, const sandbox::Options& options) {
    if (options.save) throw std::runtime_error("a page has no files to save a run to");
    auto started = sandbox::startrun(options);
    if (const std::string* error = std::get_if<std::string>(&started)) {
        throw std::runtime_error(*error);
    }
    sandbox::SavedRun run = std::get<sandbox::SavedRun>(std::move(started));
    if (const std::string fault = sandbox::continuerun(run, options); !fault.empty()) {
        throw std::runtime_error(fault);
    }
    platform::cls();
    scenes::sandbox::drawframe();
    platform::flip(0);
    page.showcount();
    if (options.hash) platform::web::showtext("hash", hashtext());
}

void runinteractive(std::shared_ptr<Page> page) {
    scenes::sandbox::configureworld(platform::graphicswidth(), platform::graphicsheight());
    page->scene = scenes::sandbox::buildscene();
    platform::web::listenforkeys();
    platform::web::runeachframe([page, keyboard = scenes::KeyboardInput()]() mutable {
        try {
            if (keyboard.held(scenes::keyescape)) return platform::web::stopframes();
            sandbox::showframe(page->scene, keyboard, platform::rnd);
            page->showcount();
        } catch (const std::exception& error) {
            platform::web::showerror(std::string("sandbox: ") + error.what());
            platform::web::stopframes();
        }
    });
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    std::optional<sandbox::Options> options;
    if (!words.empty()) {
        auto parsed = sandbox::parseoptions(words);
        if (const std::string* refusal = std::get_if<std::string>(&parsed)) {
            platform::web::showerror("sandbox: " + *refusal + "\n" + sandbox::usage + "\n" +
                                     addresswords);
            return 2;
        }
        options = std::get<sandbox::Options>(std::move(parsed));
    }
    try {
        physics::initphysics();
        auto page = std::make_shared<Page>();
        if (options) {
            runheadless(*page, *options);
        } else {
            runinteractive(page);
        }
    } catch (const std::exception& error) {
        platform::web::showerror(std::string("sandbox: ") + error.what());
        return 1;
    }
    return 0;
}
