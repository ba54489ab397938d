#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <physics/physics.h>

#include "open_world.h"

using namespace physics;

using Relaxation = OpenWorld;

namespace {

struct Pair {
    std::shared_ptr<Verlet> a, b;
    std::shared_ptr<Constraint> c;
};

// Two particles 12 apart on the x axis, a at the origin, linked at length 10.
Pair stretchedpair(float elasticity, float massa = 1, float massb = 1, int32_t activea = 1,
                   int32_t activeb = 1, int32_t breakpoint = 0) {
    Pair pair;
    pair.a = Verlet::Create(0, 0, 1, massa, 1, activea, 0, 0, 0);
    pair.b = Verlet::Create(12, 0, 1, massb, 1, activeb, 0, 0, 0);
    pair.c = Constraint::Create(pair.a, pair.b, elasticity, breakpoint, 0, 10);
    return pair;
}

}  // namespace

TEST_F(Relaxation, NoIterationsDoNothing) {
    iterations = 0;
    Pair pair = stretchedpair(1, 1, 1, 1, 1, 1);
    pair.a->Collided = pair.b->Collided = 1;
    relaxconstraints();
    EXPECT_EQ(pair.a->X, 0.0f);
    EXPECT_EQ(pair.b->X, 12.0f);
    EXPECT_EQ(pair.a->Collided, 1);
    EXPECT_EQ(pair.b->Collided, 1);
    EXPECT_EQ(pair.c->setremove, 0);
    EXPECT_EQ(constraintcount, 1);
}

TEST_F(Relaxation, OnePassMovesTheEndsByRegimeMassAndActivity) {
    struct Case {
        const char* what;
        float elasticity, massa, massb;
        int32_t activea, activeb;
        float expecteda, expectedb;
    };
    for (const Case& c : std::vector<Case>{
             {"rigid, equal masses", 1, 1, 1, 1, 1, 1, 11},
             {"rigid, masses 1 and 3", 1, 1, 3, 1, 1, 1.5f, 11.5f},
             {"rigid, a inactive", 1, 1, 1, 0, 1, 0, 11},
             {"rigid, a inactive, masses ignored", 1, 1, 3, 0, 1, 0, 11},
             {"rigid, b inactive", 1, 1, 1, 1, 0, 1, 12},
             {"rigid, both inactive", 1, 1, 1, 0, 0, 0, 12},
             {"rigid, a active 2", 1, 1, 1, 2, 1, 0, 12},
             {"rigid, b active 2", 1, 1, 1, 1, 2, 0, 12},
             {"rigid, active 2 against inactive", 1, 1, 1, 2, 0, 0, 12},
             {"elastic 2, equal masses", 2, 1, 1, 1, 1, 0.5f, 11.5f},
             {"elastic 2, a inactive", 2, 1, 1, 0, 1, 0, 11.5f},
             {"elastic 2, a active 2", 2, 1, 1, 2, 1, 0, 11.5f},
             {"elastic 2, masses 1 and 3", 2, 1, 3, 1, 1, 0.75f, 11.75f},
             {"elastic 0.5 overshoots", 0.5f, 1, 1, 1, 1, 2, 10},
         }) {
        openworld();
        iterations = 1;  // a final pass
        Pair pair = stretchedpair(c.elasticity, c.massa, c.massb, c.activea, c.activeb);
        relaxconstraints();
        EXPECT_FLOAT_EQ(pair.a->X, c.expecteda) << c.what;
        EXPECT_FLOAT_EQ(pair.b->X, c.expectedb) << c.what;
        EXPECT_EQ(pair.a->Y, 0.0f) << c.what;
        EXPECT_EQ(pair.b->Y, 0.0f) << c.what;
    }
}

// With one end fixed, a final pass halves the stretch and an early pass takes
// a fortieth off it (a twentieth of the half), so after P passes of which the
// last eight are final, 2 x (39/40)^(P-8) x (1/2)^8 of the initial 2 is left.
TEST_F(Relaxation, EarlyPassesMoveATwentiethAndTheLastEightTheRest) {
    for (int32_t passes : {1, 5, 8, 9, 12, 20}) {
        openworld();
        iterations = passes;
        Pair pair = stretchedpair(1, 1, 1, 0, 1);
        relaxconstraints();
        const int32_t early = std::max(passes - 8, 0);
        const int32_t final = std::min(passes, 8);
        const double left = 2.0 * std::pow(39.0 / 40.0, early) * std::pow(0.5, final);
        EXPECT_NEAR(pair.b->X, 10.0 + left, 2e-6) << passes << " passes";
    }
    // One early pass alone: 0.05 of the 2 units, then eight halvings.
    openworld();
    iterations = 9;
    Pair pair = stretchedpair(1, 1, 1, 0, 1);
    relaxconstraints();
    EXPECT_FLOAT_EQ(pair.b->X, 10 + 1.95f / 256);
}

TEST_F(Relaxation, OnlyAStretchAtTheBreakPointMarks) {
    struct Case {
        float bx;
        int32_t breakpoint;
        bool marked;
    };
    for (Case c : {Case{15, 5, true}, Case{14.9f, 5, false}, Case{2, 5, false}, Case{16, 6, true},
                   Case{1000, 0, false}, Case{1000, -3, false}}) {
        openworld();
        iterations = 1;
        auto a = Verlet::Create(0, 0, 1, 1, 1, 1, 0, 0, 0);
        auto b = Verlet::Create(c.bx, 0, 1, 1, 1, 1, 0, 0, 0);
        auto link = Constraint::Create(a, b, 1, c.breakpoint, 0, 10);
        relaxconstraints();
        EXPECT_EQ(link->setremove, c.marked ? 1 : 0) << c.bx << " against " << c.breakpoint;
        EXPECT_EQ(constraintcount, c.marked ? 0 : 1) << c.bx << " against " << c.breakpoint;
        EXPECT_FLOAT_EQ(b->X - a->X, 10) << "corrected before its removal";
    }
}

namespace {

// A pulse along a chain a-p-b-w (a fixed, the rest free, all 10 apart but w
// at 15): elastic links of 0.5 between equal masses correct their whole
// stretch at each end. In pass 1 the last link throws b out by 5, in pass 2
// the middle link hands the 5 on to p, in pass 3 the first link `sensor`
// meets it and puts p back, after which every link is at its length.
struct Pulse {
    std::shared_ptr<Verlet> p;
    std::shared_ptr<Constraint> sensor;
};

Pulse pulse(int32_t breakpoint) {
    auto a = Verlet::Create(0, 0, 1, 1, 1, 0, 0, 0, 0);
    auto p = Verlet::Create(10, 0, 1, 1, 1, 1, 0, 0, 0);
    auto b = Verlet::Create(20, 0, 1, 1, 1, 1, 0, 0, 0);
    auto w = Verlet::Create(35, 0, 1, 1, 1, 1, 0, 0, 0);
    auto sensor = Constraint::Create(a, p, 0.5f, breakpoint, 0, 10);
    Constraint::Create(p, b, 0.5f, 0, 0, 10);
    Constraint::Create(b, w, 0.5f, 0, 0, 10);
    return {p, sensor};
}

}  // namespace

TEST_F(Relaxation, AConstraintStretchedOnlyInPassThreeIsRemovedAtTheEndOfTheStep) {
    // Where p stands after a number of passes is the stretch the sensor meets
    // in the next pass: 5 in pass 3, none before or after.
    for (auto [passes, expectedp] :
         {std::pair{1, 10.0f}, std::pair{2, 15.0f}, std::pair{3, 10.0f}, std::pair{20, 10.0f}}) {
        openworld();
        iterations = passes;
        EXPECT_EQ(pulse(0).p->X, 10.0f);
        relaxconstraints();
        EXPECT_EQ(verlets[1]->X, expectedp) << passes << " passes";
    }
    for (auto [passes, removed] : {std::pair{2, false}, std::pair{3, true}, std::pair{20, true}}) {
        openworld();
        iterations = passes;
        const Pulse chain = pulse(5);
        relaxconstraints();
        EXPECT_EQ(chain.sensor->setremove, removed ? 1 : 0) << passes << " passes";
        EXPECT_EQ(constraintcount, removed ? 2 : 3) << passes << " passes";
    }
}

TEST_F(Relaxation, AMarkedConstraintIsCorrectedInEveryPassUntilItsRemoval) {
    // The pulse marks the sensor in pass 3; a soft pull on p then keeps it
    // working, a little, in every pass to the last. Were it removed early, or
    // before its last correction, p would end elsewhere.
    auto build = [](int32_t breakpoint) {
        openworld();
        const Pulse chain = pulse(breakpoint);
        auto g = Verlet::Create(100, 0, 1, 1, 1, 0, 0, 0, 0);
        Constraint::Create(chain.p, g, 40, 0, 0, 80);
        return chain;
    };
    const float unbreakable = [&] {
        const Pulse chain = build(0);
        relaxconstraints();
        return chain.p->X;
    }();
    const Pulse chain = build(3);
    relaxconstraints();
    EXPECT_EQ(chain.sensor->setremove, 1);
    EXPECT_EQ(constraintcount, 3);
    EXPECT_EQ(bits(chain.p->X), bits(unbreakable));
    EXPECT_LT(chain.p->X - 10, 3) << "not stretched to its break point at the end";
}

namespace {

// A hub tied by four spokes to fixed anchors around it. Every spoke moves the
// hub, so where it ends records the order in which the spokes were visited.
struct Hub {
    std::shared_ptr<Verlet> hub;
    std::vector<std::shared_ptr<Constraint>> spokes;  // created in this order
};

Hub hub(const std::string& order, const std::set<char>& breakable) {
    openworld();
    iterations = 1;
    Hub h;
    h.hub = Verlet::Create(0, 0, 1, 1, 1, 1, 0, 0, 0);
    for (char name : order) {
        const float anchors[4][2] = {{20, 0}, {0, 20}, {-15, 0}, {0, -12}};
        const float* at = anchors[name - 'A'];
        auto anchor = Verlet::Create(at[0], at[1], 1, 1, 1, 0, 0, 0, 0);
        h.spokes.push_back(
            Constraint::Create(h.hub, anchor, 1, breakable.count(name) ? 1 : 0, 0, 5));
    }
    return h;
}

}  // namespace

TEST_F(Relaxation, RemovalsInTheLastPassKeepTheVisitingOrder) {
    struct Case {
        std::set<char> marked;
        std::string remaining;  // registry order afterwards
    };
    const Hub reference = hub("ABCD", {});
    relaxconstraints();
    const Point expected{reference.hub->X, reference.hub->Y};
    const Hub reordered = hub("ABDC", {});
    relaxconstraints();
    ASSERT_NE(bits(reordered.hub->X), bits(expected.first)) << "the fixture must tell orders apart";

    for (const Case& c : std::vector<Case>{
             {{'B'}, "ADC"}, {{'B', 'D'}, "AC"}, {{'A', 'B'}, "DC"}, {{'A', 'B', 'C', 'D'}, ""}}) {
        const Hub h = hub("ABCD", c.marked);
        relaxconstraints();
        const std::string label = "marked " + std::string(c.marked.begin(), c.marked.end());
        EXPECT_EQ(bits(h.hub->X), bits(expected.first)) << label;
        EXPECT_EQ(bits(h.hub->Y), bits(expected.second)) << label;
        ASSERT_EQ(constraintcount, static_cast<int32_t>(c.remaining.size())) << label;
        for (int32_t i = 0; i < constraintcount; ++i) {
            EXPECT_EQ(constraints[i], h.spokes[c.remaining[i] - 'A'])
                << label << ", position " << i;
            EXPECT_EQ(constraints[i]->index, i) << label;
        }
    }
}

TEST_F(Relaxation, CoincidentEndsMoveNothingAndNeverMark) {
    iterations = 20;
    auto a = Verlet::Create(3, 4, 1, 1, 1, 1, 0, 0, 0);
    auto b = Verlet::Create(3, 4, 1, 1, 1, 1, 0, 0, 0);
    for (float elasticity : {1.0f, 2.0f}) {
        auto link = Constraint::Create(a, b, elasticity, 1, 0, 10);
        relaxconstraints();
        EXPECT_EQ(a->X, 3.0f);
        EXPECT_EQ(a->Y, 4.0f);
        EXPECT_EQ(b->X, 3.0f);
        EXPECT_EQ(b->Y, 4.0f);
        EXPECT_EQ(link->setremove, 0);
    }
}

TEST_F(Relaxation, EveryVisitClearsCollidedOnBothEnds) {
    for (auto [activea, activeb] : {std::pair{0, 0}, std::pair{2, 0}, std::pair{1, 1}}) {
        openworld();
        iterations = 1;
        Pair pair = stretchedpair(1, 1, 1, activea, activeb);
        pair.a->Collided = pair.b->Collided = 1;
        relaxconstraints();
        EXPECT_EQ(pair.a->Collided, 0) << activea << ", " << activeb;
        EXPECT_EQ(pair.b->Collided, 0) << activea << ", " << activeb;
    }
}

TEST_F(Relaxation, ZeroMassSumsAndZeroElasticityMoveNothing) {
    struct Case {
        const char* what;
        float elasticity, massa, massb;
    };
    for (const Case& c : std::vector<Case>{{"rigid, masses 1 and -1", 1, 1, -1},
                                           {"elastic, masses 0 and 0", 2, 0, 0},
                                           {"elasticity 0", 0, 1, 1}}) {
        openworld();
        iterations = 20;
        Pair pair = stretchedpair(c.elasticity, c.massa, c.massb, 1, 1, 1);
        pair.a->Collided = pair.b->Collided = 1;
        relaxconstraints();
        EXPECT_EQ(pair.a->X, 0.0f) << c.what;
        EXPECT_EQ(pair.b->X, 12.0f) << c.what;
        EXPECT_EQ(pair.a->Collided, 0) << c.what;
        EXPECT_EQ(pair.c->setremove, 1) << c.what << ": still breaks";
        EXPECT_EQ(constraintcount, 0) << c.what;
    }
}
