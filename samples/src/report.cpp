#include "samples/report.h"

#include <cstdio>

#include <scenes/view.h>

namespace samples {

std::string reportline(const App& app) {
    scenes::WindowPoint last{-1.0f, -1.0f};
    if (const auto& particle = app.grab().last()) last = scenes::towindow(particle->X, particle->Y);
    std::string scene(app.entry().name);
    for (char& c : scene) {
        if (c == ' ') c = '_';  // one word per field
    }
    char line[256];
    std::snprintf(
        line, sizeof line,
        "frame=%lld scene=%s paused=%d help=%d particles=%d zoom=%.3f held=%d last=%.1f,%.1f",
        static_cast<long long>(app.frames()), scene.c_str(), app.paused() ? 1 : 0,
        app.helpshown() ? 1 : 0, physics::verletcount, physics::zoomx, app.grab().held() ? 1 : 0,
        last.x, last.y);
    return line;
}

}  // namespace samples
