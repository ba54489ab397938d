/*
 * Writes the program's state as one line of space-separated name=value fields, read from the app,
 * the frame clock and the physics globals at the moment of the call. Particle positions pass
 * through scenes::towindow first, so they come out as window points rather than world ones.
 */
#include "samples/report.h"

#include <cstdio>

#include <scenes/rain.h>
#include <scenes/view.h>

namespace samples {

namespace {

// Stands in for a missing particle, so last= or top= then reads -1.0,-1.0.
constexpr scenes::WindowPoint nowhere{-1.0f, -1.0f};

// Only a particle whose `active` is 1 can be taken (Grab::take).
scenes::WindowPoint uppermost() {
    const physics::Verlet* top = nullptr;
    for (int32_t i = 0; i < physics::verletcount; ++i) {
        const physics::Verlet& candidate = *physics::verlets[i];
        // The smallest Y wins; on a tie the strict comparison keeps the lower index.
        if (candidate.active == 1 && (!top || candidate.Y < top->Y)) top = &candidate;
    }
    return top ? scenes::towindow(top->X, top->Y) : nowhere;
}

}  // namespace

std::string reportline(const App& app, const FrameClock& clock) {
    scenes::WindowPoint last = nowhere;
    if (const auto& particle = app.grab().last()) last = scenes::towindow(particle->X, particle->Y);
    const scenes::WindowPoint top = uppermost();
    // This is the snapshot, printed as saved= with its frame, or -1 when there is none; the held=
    // field tells of the grab instead.
    const auto& held = app.snapshot();
    std::string scene(app.entry().name);
    for (char& c : scene) {
        if (c == ' ') c = '_';  // one word per field
    }
    const char* solver = physics::solver == physics::Solver::parallel ? "parallel" : "sequential";
    char line[512];
    // The size bounds the write: a longer line would be cut to 511 characters.
    std::snprintf(line, sizeof line,
                  "frame=%lld scene=%s paused=%d help=%d particles=%d zoom=%.3f view=%.1f,%.1f "
                  "substeps=%d sweep=%d contactpasses=%d firm=%d solver=%s threads=%d "
                  "parallelthreads=%d fps=%.1f saved=%lld held=%d last=%.1f,%.1f top=%.1f,%.1f",
                  static_cast<long long>(app.frames()), scene.c_str(), app.paused() ? 1 : 0,
                  app.helpshown() ? 1 : 0, physics::verletcount, physics::zoomx, physics::viewx,
                  physics::viewy, physics::substeps, physics::sweepsegments != 0 ? 1 : 0,
                  physics::contactpasses, scenes::firminforce() ? 1 : 0, solver, physics::threads,
                  physics::solverthreadcount(), clock.framespersecond(),
                  held ? static_cast<long long>(held->frame) : -1LL, app.grab().held() ? 1 : 0,
                  last.x, last.y, top.x, top.y);
    return line;
}

}  // namespace samples
