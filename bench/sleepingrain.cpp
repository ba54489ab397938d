/*
 * Measures what sleeping does for the step time of a large rain pile, for two solvers with sleep
 * off and on. Each of the four rows comes from three separate measurements: the rain falling, the
 * pile at rest, and a heavy ball dropped on it. The run at rest also carries figures on the state
 * of the pile, which show whether sleep changes the result as well as the speed.
 */
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <physics/physics.h>

#include <scenes/rain.h>
#include "measure.h"
#include "ourruns.h"
#include "pilequality.h"
#include "tables.h"

namespace bench {

namespace {

constexpr int raincount = 20000;
// The rain is falling over its first 150 steps, and its pile has stood
// still since about step 300, asleep or not, by 600.
constexpr int fallingsteps = 150;
constexpr int settledafter = 600;
constexpr int reststeps = 60;
// The ball: a rain particle's radius and mass five times over, dropped
// 30 above the pile's middle, timed from its drop until it has sunk in.
constexpr float ballradius = 15.0f;
constexpr float ballmass = 0.5f;
constexpr int ballsteps = 120;

// The rain stepped whole, on the firm settings, the solver and sleep given.
Run firmrain(physics::Solver solver, int32_t sleep) {
    // The order matters: buildrain sets gravity, iterations and collision response itself, so the
    // firm settings have to follow it.
    return ours(physics::Broadphase::grid, [solver, sleep] {
        scenes::buildrain(raincount);
        scenes::firmsettings();
        physics::solver = solver;
        physics::threads = solver == physics::Solver::parallel ? 2 : 1;
        physics::sleepislands = sleep;
    });
}

// The highest particle over the box's middle third: the pile's top there.
float piletop(const scenes::RainLayout& box) {
    // y grows downwards, so the highest particle has the smallest top edge: a centre at 500 with
    // size 3 gives 497. The search starts at the floor, which is the answer when no particle is
    // over the middle third.
    const float third = (box.right - box.left) / 3.0f;
    float top = box.floor;
    for (int32_t i = 0; i < physics::verletcount; ++i) {
        const physics::Verlet& v = *physics::verlets[i];
        if (v.X > box.left + third && v.X < box.right - third) top = std::min(top, v.Y - v.Siz);
    }
    return top;
}

struct Row {
    Timing falling;
    Timing rest;
    Timing ball;
};

// The later runs are copies of the falling one with some fields replaced, so all three share the
// scene, the solver and the sleep setting.
Row measurerow(physics::Solver solver, int32_t sleep) {
    Row row;
    Run falling = firmrain(solver, sleep);
    // One untimed step comes first, so the timed ones are steps 2 to 151, as the heading says.
    falling.warmup = 1;
    falling.steps = fallingsteps;
    falling.budgetseconds = 120.0;
    row.falling = measure(falling);

    Run rest = falling;
    rest.warmup = settledafter;
    rest.steps = reststeps;
    // Runs on the settled pile. The sleeping count is appended last, and sleepingrain must take it
    // off again before fromfigures reads the others.
    rest.figures = [] {
        std::vector<double> figures =
            asfigures(pilequality(ourrain(raincount), scenes::rainlayout(raincount)));
        figures.push_back(physics::sleepingparticles());
        return figures;
    };
    row.rest = measure(rest);

    Run ball = falling;
    // Keeps its own copy of the original builder, since this assignment replaces the one in ball.
    ball.build = [build = falling.build] {
        build();
        // Steps the pile 660 times within the build, as far as the run at rest goes, so that none
        // of this falls into the timed steps.
        physics::stepphysics(settledafter + reststeps);
        const scenes::RainLayout box = scenes::rainlayout(raincount);
        // The centre is one radius above the 30 gap: with the pile's top at 900 the ball's centre
        // is at 855 and its lowest point at 870. The ID of -1 differs from those of the rain,
        // which count up from 1.
        physics::Verlet::Create((box.left + box.right) / 2.0f, piletop(box) - 30.0f - ballradius,
                                ballradius, ballmass, -1, 1, 0.0f, 0.0f, 0.0f);
    };
    ball.warmup = 1;
    ball.steps = ballsteps;
    row.ball = measure(ball);
    return row;
}

}  // namespace

void sleepingrain() {
    std::printf(
        "## Sleep: the rain of 20,000 on the firm settings (step in milliseconds, median / 95th "
        "percentile)\n\n"
        "Falling: steps 2 to %d. At rest: steps %d to %d, and the pile then. The ball: the "
        "%d steps from its drop on the pile.\n\n",
        fallingsteps + 1, settledafter + 1, settledafter + reststeps, ballsteps);
    std::printf(
        "| solver | sleep | falling | at rest | the ball | asleep | mean overlap | largest "
        "overlap | deep pairs / touching | coincident | out of the box | mean speed |\n"
        "|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    using physics::Solver;
    for (const Solver solver : {Solver::sequential, Solver::parallel}) {
        for (const int32_t sleep : {0, 1}) {
            const Row row = measurerow(solver, sleep);
            const char* name = solver == Solver::parallel ? "parallel, 2 threads" : "sequential";
            // Only the run at rest supplies figures, so its skip alone turns those columns into
            // dashes; the three timing cells are still printed.
            if (row.rest.skipped) {
                std::printf("| %s | %s | %s | %s | %s | - | - | - | - | - | - | - |\n", name,
                            sleep != 0 ? "on" : "off", cell(row.falling).c_str(),
                            cell(row.rest).c_str(), cell(row.ball).c_str());
                continue;
            }
            std::vector<double> figures = row.rest.figures;
            // The sleeping count is the last figure. It is read and removed first, which leaves
            // just the pile's own figures for fromfigures.
            const int asleep = static_cast<int>(figures.back());
            figures.pop_back();
            const PileQuality q = fromfigures(figures);
            std::printf(
                "| %s | %s | %s | %s | %s | %d | %.2f | %.2f | %d / %d | %d | %d | %.4f |\n", name,
                sleep != 0 ? "on" : "off", cell(row.falling).c_str(), cell(row.rest).c_str(),
                cell(row.ball).c_str(), asleep, q.meanoverlap, q.largestoverlap, q.deep, q.touching,
                q.coincident, q.outside, q.meanspeed);
            // Each row takes three long runs, so it is shown as soon as it is ready.
            std::fflush(stdout);
        }
    }
    std::printf("\n");
}

}  // namespace bench
