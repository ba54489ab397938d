/*
 * Times ray and box questions on a settled rain with three searches, WorldQuery's grid, a plain
 * scan and Box2D, and compares their answers. queries settles the rain, draws one set of rays and
 * boxes, makes the searches from the same still world and times them in turns; the box answers for
 * the comparison are then gathered outside the timing. The same rays are next cast on one and on
 * two threads. The physics world is global, so all of this happens between settledrain and the
 * closing shutdownphysics.
 */
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <physics/physics.h>

#include <scenes/rain.h>
#include "inturns.h"
#include "peers/box2dcircles.h"
#include "pilequality.h"
#include "queryanswers.h"
#include "querywork.h"
#include "tables.h"

namespace bench {

namespace {

constexpr int32_t particles = 20000;
// Steps after which the pile, on the settings that hold it 140 rows deep
// (docs/contact-quality.md), is at rest.
constexpr int settlesteps = 660;
// The number of rays and, separately, the number of boxes.
constexpr int questions = 10000;  // rays, and boxes
// The plain scan reads every particle for every question: the first of them only.
constexpr int scanned = 1000;
constexpr float raylength = 200.0f;
constexpr float boxside = 40.0f;
// Both seeds are fixed and printed in the report, so the rays and boxes behind a table can be
// drawn again.
constexpr uint32_t rayseed = 20261218;
constexpr uint32_t boxseed = 20261219;
// Both counts of rounds are odd, so a median is a time that was measured: the 5th of 9, the 21st
// of 41.
constexpr int rounds = 9;
constexpr int threadrounds = 41;

// What the table times, in turns.
enum Timed {
    // These values index the list of times in queries, so a new entry needs its function at the
    // same place in the call to inturns.
    gridraycasts,
    scanraycasts,
    box2draycasts,
    gridboxqueries,
    scanboxqueries,
    box2dboxqueries,
    box2dcandidates,
    gridmade,
    gridupdated,
    scanmade,
    box2dmade,
};

// The rays ask for particles only: Box2D's world holds the circles alone.
const physics::QueryFilter circlesonly{.id = std::nullopt, .particles = true, .segments = false};

// The rain, stepped until it rests; its mean speed in units per step.
double settledrain() {
    // Shutting down first drops whatever world an earlier table left, so the rain is built in a
    // fresh one.
    physics::shutdownphysics();
    physics::initphysics();
    scenes::buildrain(particles);
    // The report's text names these settings in words, so a change here needs one there.
    physics::solver = physics::Solver::parallel;
    physics::threads = 2;
    physics::substeps = 5;
    physics::sweepsegments = 1;
    physics::separatecoincident = 1;
    physics::stepphysics(settlesteps);
    double speeds = 0.0;
    for (const Disc& disc : ourrain(particles)) speeds += disc.speed;
    return speeds / particles;
}

// Every particle of the world, the segments' ends of radius 0 among them.
std::vector<peers::TaggedCircle> everyparticle() {
    std::vector<peers::TaggedCircle> circles;
    for (int32_t i = 0; i < physics::verletcount; ++i) {
        const physics::Verlet& v = *physics::verlets[i];
        // The tag is the particle's place in the registry, which lets Box2D's answers be matched
        // with ours. Unlike ourrain, this starts at 0 and so takes in what was registered before
        // the rain.
        circles.push_back({v.X, v.Y, v.Siz, i});
    }
    return circles;
}

// Rays begin to end, each answer in its place.
void castrays(const physics::WorldQuery& query, const std::vector<Ray>& rays, size_t begin,
              size_t end, std::vector<RayAnswer>& answers) {
    // answers must already have room up to end. Each call writes only its own range, so threads
    // with separate ranges can share one vector without a lock.
    for (size_t i = begin; i < end; ++i) {
        const Ray& r = rays[i];
        answers[i] = answerof(query.raycast(r.x1, r.y1, r.x2, r.y2, circlesonly));
    }
}

// The rays in even shares, one a thread.
void castonthreads(int threads, const physics::WorldQuery& query, const std::vector<Ray>& rays,
                   std::vector<RayAnswer>& answers) {
    std::vector<std::thread> running;
    for (int t = 0; t < threads; ++t) {
        // Multiplying before dividing leaves no gap between shares: 10 rays on 3 threads give 0 to
        // 3, 3 to 6 and 6 to 10. std::thread copies its arguments, hence the reference wrappers.
        // One thread is started even for a count of 1, so both timings include the cost of
        // starting threads.
        running.emplace_back(castrays, std::cref(query), std::cref(rays), rays.size() * t / threads,
                             rays.size() * (t + 1) / threads, std::ref(answers));
    }
    // The threads use the caller's rays and answers by reference, so they must end before this
    // returns.
    for (std::thread& thread : running) thread.join();
}

// Hands use(i, particles) the answer for each of the first `count` boxes.
template <class Use>
void eachbox(const physics::WorldQuery& query, const std::vector<Box>& boxes, size_t count,
             Use use) {
    for (size_t i = 0; i < count; ++i) {
        const Box& b = boxes[i];
        // The answer is passed as a temporary, so use can move it away, as keepboxes does, or let
        // it be freed at once.
        use(i, query.particlesinbox(b.left, b.top, b.right, b.bottom));
    }
}

// The answers kept, for the checks.
std::vector<BoxAnswer> keepboxes(const physics::WorldQuery& query, const std::vector<Box>& boxes,
                                 size_t count) {
    std::vector<BoxAnswer> answers(count);
    eachbox(query, boxes, count,
            [&](size_t i, BoxAnswer&& found) { answers[i] = std::move(found); });
    return answers;
}

double microseconds(double milliseconds, int count) {
    // 25 milliseconds for 10000 questions is 2.5 microseconds each.
    return 1000.0 * milliseconds / count;
}

// A row of the time table; `grid` is the grid's time for the same question,
// 0 on the grid's own row.
void timerow(const char* question, const char* search, int count, double milliseconds,
             double grid) {
    const double each = microseconds(milliseconds, count);
    char faster[32] = "-";
    // A search at 5 microseconds against the grid's 0.5 prints as 10.0x; on the grid's own row the
    // dash stays.
    if (grid > 0.0) std::snprintf(faster, sizeof faster, "%.1fx", each / grid);
    std::printf("| %s | %s | %d | %.3f | %s |\n", question, search, count, each, faster);
}

// Lists what differs, and returns how many.
size_t report(const char* what, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) std::printf("- %s differs: %s\n", what, line.c_str());
    // The caller prints this as the number of rays or boxes that differ, so it relies on one line
    // for each.
    return lines.size();
}

}  // namespace

void queries() {
    // Comes before the searches are made, since they take their particles from the world it
    // leaves.
    const double meanspeed = settledrain();
    const scenes::RainLayout layout = scenes::rainlayout(particles);
    const std::vector<Ray> rays = randomrays(layout, questions, raylength, rayseed);
    const std::vector<Box> boxes = randomboxes(layout, questions, boxside, boxseed);

    // Not const like the other two, because two of the timed functions replace it and update it.
    physics::WorldQuery grid;
    const physics::WorldQuery scan(physics::Broadphase::direct);
    // Holds its own copy of the circles. The world is not stepped from here on, so the copy stays
    // in line with what the other searches see.
    const peers::Box2dCircles box2d(everyparticle());

    // Sized before the timing, so the ray loops only fill in places. The scan's list has room for
    // its first 1000 rays alone.
    std::vector<RayAnswer> gridrays(questions);
    std::vector<RayAnswer> scanrays(scanned);
    std::vector<peers::Box2dHit> box2drays(questions);
    // Timed as a program asks: each box's particles counted and let go at once.
    size_t counted = 0;
    // Kept outside the loop so that its storage is used again from box to box.
    std::vector<int32_t> box2dfound;
    const auto countparticles = [&counted](size_t, BoxAnswer&& particles) {
        counted += particles.size();
    };
    int64_t candidates = 0;
    // In the order of Timed.
    const std::vector<double> ms =
        inturns(rounds, {[&] { castrays(grid, rays, 0, rays.size(), gridrays); },
                         [&] { castrays(scan, rays, 0, scanned, scanrays); },
                         [&] {
                             for (size_t i = 0; i < rays.size(); ++i) {
                                 box2drays[i] = box2d.raycast(rays[i]);
                             }
                         },
                         [&] { eachbox(grid, boxes, boxes.size(), countparticles); },
                         [&] { eachbox(scan, boxes, scanned, countparticles); },
                         [&] {
                             for (const Box& box : boxes) {
                                 // particlesinbox appends, so without this each box would also
                                 // count the particles of those before it.
                                 box2dfound.clear();
                                 box2d.particlesinbox(box, box2dfound);
                                 counted += box2dfound.size();
                             }
                         },
                         [&] {
                             // Starts again in each round; otherwise the average printed below
                             // would cover all 9 rounds instead of one.
                             candidates = 0;
                             for (const Box& box : boxes) candidates += box2d.candidatesinbox(box);
                         },
                         [&] { grid = physics::WorldQuery(); }, [&] { grid.update(); },
                         [&] { const physics::WorldQuery copies(physics::Broadphase::direct); },
                         [&] { const peers::Box2dCircles made(everyparticle()); }})
            .wall;
    // The timed functions only counted the particles and dropped them, so the boxes are asked once
    // more, untimed, to keep the answers.
    const std::vector<BoxAnswer> gridboxes = keepboxes(grid, boxes, boxes.size());
    const std::vector<BoxAnswer> scanboxes = keepboxes(scan, boxes, scanned);
    std::vector<std::vector<int32_t>> box2dboxes(questions);
    for (size_t i = 0; i < boxes.size(); ++i) box2d.particlesinbox(boxes[i], box2dboxes[i]);

    // One list for each thread count, so the two sets of answers can be compared afterwards.
    std::vector<RayAnswer> onethread(questions);
    std::vector<RayAnswer> twothreads(questions);
    const Turns threaded =
        inturns(threadrounds, {[&] { castonthreads(1, grid, rays, onethread); },
                               [&] { castonthreads(2, grid, rays, twothreads); }});

    std::printf(
        "## Queries on the settled rain of %d\n\n"
        "The rain after %d steps on the parallel solver (2 threads, 5 sub-steps, swept "
        "segments, coincident separated), at rest: mean speed %.4f units per step. %d rays of "
        "length %.0f in random directions and %d boxes of %.0f by %.0f, from random points of "
        "the rain's box (%.0f by %.0f; seeds %u and %u); the rays ask for particles only, as "
        "Box2D's world holds the circles alone. Box2D 2.4.1: the world's %d particles (%d of "
        "them the segments' ends, of radius 0) as circle fixtures of one static body, one unit "
        "a metre. Microseconds a question, the median of %d rounds taken in turns; the plain "
        "scan timed on the first %d of each.\n\n",
        particles, settlesteps, meanspeed, questions, raylength, questions, boxside, boxside,
        layout.right - layout.left, layout.floor - layout.top, rayseed, boxseed,
        physics::verletcount, physics::verletcount - particles, rounds, scanned);
    // The grid's time per question is what the other rows are divided by.
    const double gridray = microseconds(ms[gridraycasts], questions);
    const double gridbox = microseconds(ms[gridboxqueries], questions);
    std::printf(
        "| question | search | questions | microseconds each | grid faster by |\n"
        "|---|---|---|---|---|\n");
    timerow("ray", "grid", questions, ms[gridraycasts], 0.0);
    // The count has to match what the timed function asked, here 1000 and not 10000, or the time
    // for each question would come out ten times too small.
    timerow("ray", "plain scan", scanned, ms[scanraycasts], gridray);
    timerow("ray", "Box2D 2.4.1 RayCast, clipped to the closest hit", questions, ms[box2draycasts],
            gridray);
    timerow("box", "grid", questions, ms[gridboxqueries], 0.0);
    timerow("box", "plain scan", scanned, ms[scanboxqueries], gridbox);
    timerow("box", "Box2D 2.4.1 QueryAABB, circle test in the callback", questions,
            ms[box2dboxqueries], gridbox);
    // This time is the tree search with a bare counter; the row above adds the circle test and the
    // gathering of particles.
    timerow("box", "Box2D 2.4.1 QueryAABB, its candidates only", questions, ms[box2dcandidates],
            gridbox);

    // These are times for making a whole search, not for one question. The Box2D figure also takes
    // in the list from everyparticle and the freeing of the world, as both happen inside the timed
    // function.
    std::printf(
        "\n| made | milliseconds |\n|---|---|\n"
        "| WorldQuery, grid (made anew, the last one freed) | %.3f |\n"
        "| WorldQuery, grid, update() | %.3f |\n"
        "| WorldQuery, plain scan (the copies alone) | %.3f |\n"
        "| Box2D 2.4.1 world of the same circles | %.3f |\n\n",
        ms[gridmade], ms[gridupdated], ms[scanmade], ms[box2dmade]);

    // scanrays and scanboxes hold only the first 1000 answers, which is why the text below sets
    // these differences against scanned rather than questions.
    const size_t raysdiffer = report("ray", differences(rays, gridrays, scanrays));
    const size_t boxesdiffer = report("box", differences(boxes, gridboxes, scanboxes));
    const size_t threadsdiffer =
        report("ray on 2 threads", differences(rays, onethread, twothreads));
    const RayAgreement agreed = agreement(gridrays, box2drays);
    int met = 0;
    size_t held = 0;
    // Adds 1 for each ray that met something; a null particle means a miss.
    for (const RayAnswer& answer : gridrays) met += answer.particle != nullptr;
    for (const BoxAnswer& answer : gridboxes) held += answer.size();
    std::printf(
        "The grid's answers against the plain scan's, to the bit: %zu of %d rays and %zu of %d "
        "boxes differ. %d of the %d rays meet a particle; a box holds %.1f particles on average "
        "(Box2D's tree hands %.1f to the callback).\n\n"
        "Box2D's closest circle against ours: the same particle (or none) for %d of %d rays "
        "(%.2f %%); different particles at the same fraction %d, ours nearer %d, Box2D's "
        "nearer %d, only ours met one %d, only Box2D's %d. The same particles in %d of %d "
        "boxes.\n\n",
        raysdiffer, scanned, boxesdiffer, scanned, met, questions,
        static_cast<double>(held) / questions, static_cast<double>(candidates) / questions,
        agreed.same, questions, 100.0 * agreed.same / questions, agreed.tied, agreed.oursnearer,
        agreed.box2dnearer, agreed.oursonly, agreed.box2donly, sameparticles(gridboxes, box2dboxes),
        questions);

    // The last row divides one thread's time by two threads': 10 ms against 5 ms gives 2.00. A CPU
    // ratio near 1 means that the second thread added little work in total.
    std::printf(
        "### %d rays on one WorldQuery, on 1 and on 2 threads in turns (std::thread, each "
        "thread half the rays; milliseconds: the median and the fastest of %d turns each, and "
        "the median CPU time of the process)\n\n"
        "| threads | median | fastest | CPU time | answers that differ from 1 thread's |\n"
        "|---|---|---|---|---|\n"
        "| 1 | %.3f | %.3f | %.3f | - |\n"
        "| 2 | %.3f | %.3f | %.3f | %zu |\n"
        "| 1 thread / 2 threads | %.2f | %.2f | %.2f | |\n\n",
        questions, threadrounds, threaded.wall[0], threaded.fastest[0], threaded.cpu[0],
        threaded.wall[1], threaded.fastest[1], threaded.cpu[1], threadsdiffer,
        threaded.wall[0] / threaded.wall[1], threaded.fastest[0] / threaded.fastest[1],
        threaded.cpu[0] / threaded.cpu[1]);
    // Comes last, because the text above still reads verletcount and the ray answers hold pointers
    // to particles.
    physics::shutdownphysics();
}

}  // namespace bench
