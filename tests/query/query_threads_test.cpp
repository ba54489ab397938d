// One grid query asked from several threads at once answers each of them as
// it answers one thread, to the bit: a question writes nothing that another
// reads. The tsan preset runs this suite under ThreadSanitizer, which also
// reports any such write as a data race.
#include <gtest/gtest.h>

#include <cstdint>
#include <latch>
#include <optional>
#include <thread>
#include <vector>

#include <physics/physics.h>
#include <scenes/rain.h>

#include "query/query_answers.h"
#include "query/query_draw.h"
#include "support/fresh_world.h"

using namespace physics;

namespace {

struct Question {
    QueryFilter filter;
    float x1, y1, x2, y2;  // a ray's ends, or a box's corners; the first is a circle's centre
    float radius;          // a circle's, and the nearest particle's reach
};

// Every answer to a question, as registry positions and bits.
struct Answers {
    std::optional<HitBits> first;
    std::vector<HitBits> every;
    std::vector<int32_t> particlesinbox;
    std::vector<int32_t> segmentsinbox;
    std::vector<int32_t> particlesincircle;
    std::vector<int32_t> segmentsincircle;
    int32_t nearest;
    bool operator==(const Answers&) const = default;
};

Answers answer(const WorldQuery& query, const Question& q) {
    const std::shared_ptr<Verlet> nearest = query.nearestparticle(q.x1, q.y1, q.radius, q.filter);
    return {bitsof(query.raycast(q.x1, q.y1, q.x2, q.y2, q.filter)),
            everyhit(query, q.x1, q.y1, q.x2, q.y2, q.filter),
            positionsof(query.particlesinbox(q.x1, q.y1, q.x2, q.y2, q.filter)),
            positionsof(query.segmentsinbox(q.x1, q.y1, q.x2, q.y2, q.filter)),
            positionsof(query.particlesincircle(q.x1, q.y1, q.radius, q.filter)),
            positionsof(query.segmentsincircle(q.x1, q.y1, q.radius, q.filter)),
            nearest ? nearest->index : -1};
}

// A pile of rain with ghosts, fixed, hidden and excluded particles among it,
// and questions all over its box.
std::vector<Question> rainandquestions() {
    constexpr int32_t count = 2000;
    scenes::buildrain(count);
    stepphysics(100);
    for (int32_t i = 0; i < verletcount; ++i) {
        Verlet& v = *verlets[i];
        v.ID = 1 + i % 6;
        if (i % 7 == 0) v.ghost = 1;
        if (i % 11 == 0) v.active = 0;
        if (i % 13 == 0) v.hide();
    }
    IDexc::Create(1, 2);
    const scenes::RainLayout layout = scenes::rainlayout(count);
    Draw draw(11);
    std::vector<Question> questions;
    for (int32_t k = 0; k < 240; ++k) {
        const float x1 = draw.real(layout.left, layout.right);
        const float y1 = draw.real(layout.top, layout.floor);
        questions.push_back({randomfilter(draw), x1, y1, draw.real(layout.left, layout.right),
                             draw.real(layout.top, layout.floor), draw.real(0, 40)});
    }
    return questions;
}

using QueriesOnManyThreads = FreshWorld;

TEST_F(QueriesOnManyThreads, AnswerEveryThreadAsTheyAnswerOne) {
    const std::vector<Question> questions = rainandquestions();
    const WorldQuery query(Broadphase::grid);
    std::vector<Answers> alone;
    for (const Question& q : questions) alone.push_back(answer(query, q));

    // Each thread asks every question, from its own place in the list, so
    // that at any moment the threads ask different ones; all start at once.
    constexpr int32_t threads = 4;
    std::vector<std::vector<Answers>> together(threads, std::vector<Answers>(questions.size()));
    std::latch start(threads);
    std::vector<std::thread> askers;
    for (int32_t t = 0; t < threads; ++t) {
        askers.emplace_back([&, t] {
            start.arrive_and_wait();
            for (size_t k = 0; k < questions.size(); ++k) {
                const size_t which = (k + t * questions.size() / threads) % questions.size();
                together[t][which] = answer(query, questions[which]);
            }
        });
    }
    for (std::thread& asker : askers) asker.join();

    for (int32_t t = 0; t < threads; ++t) {
        for (size_t k = 0; k < questions.size(); ++k) {
            EXPECT_TRUE(together[t][k] == alone[k]) << "thread " << t << ", question " << k;
        }
    }
    // Otherwise the answers would prove nothing.
    int32_t hits = 0;
    int32_t found = 0;
    for (const Answers& a : alone) {
        hits += static_cast<int32_t>(a.every.size());
        found += static_cast<int32_t>(a.particlesinbox.size() + a.particlesincircle.size());
    }
    EXPECT_GT(hits, 1000);
    EXPECT_GT(found, 10000);
}

}  // namespace
