// In the groups scene, particles that the collision rules let through each
// other end up overlapping, and every other pair stays apart: loose particles
// of one ID, the two bodies of an excluded pair of IDs, and not the ordinary
// pair of bodies beside them.
#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "scene_world.h"

namespace {

using Pair = std::pair<const physics::Verlet*, const physics::Verlet*>;

// The centre distances of the pairs of each kind, as a share of the sum of
// the pair's radii: the widest of the pairs of one ID that no link holds
// apart, the closest of the others; and how many pairs there were of each kind.
struct Distances {
    double sameid = 0.0;
    double excluded = std::numeric_limits<double>::infinity();
    double ordinary = std::numeric_limits<double>::infinity();
    int sameidpairs = 0;
    int excludedpairs = 0;
    int ordinarypairs = 0;
};

bool excluded(int32_t first, int32_t second) {
    for (const auto& exclusion : physics::exclusionlist) {
        const std::set<int32_t> ids{exclusion->id1, exclusion->id2};
        if (ids.contains(first) && ids.contains(second)) return true;
    }
    return false;
}

// Every pair of particles with a radius (not a segment's end), sorted by what
// the rules make of it, except pairs joined by a link, which are held apart.
Distances measure() {
    std::set<Pair> linked;
    for (int32_t i = 0; i < physics::constraintcount; ++i) {
        const physics::Constraint& c = *physics::constraints[i];
        linked.insert({c.v1.get(), c.v2.get()});
        linked.insert({c.v2.get(), c.v1.get()});
    }
    Distances distances;
    for (int32_t i = 0; i < physics::verletcount; ++i) {
        const physics::Verlet& a = *physics::verlets[i];
        for (int32_t j = i + 1; j < physics::verletcount; ++j) {
            const physics::Verlet& b = *physics::verlets[j];
            if (a.Siz <= 0 || b.Siz <= 0 || linked.contains({&a, &b})) continue;
            const double share = std::hypot(double{a.X} - b.X, double{a.Y} - b.Y) / (a.Siz + b.Siz);
            if (a.ID == b.ID) {
                distances.sameid = std::max(distances.sameid, share);
                ++distances.sameidpairs;
            } else if (excluded(a.ID, b.ID)) {
                distances.excluded = std::min(distances.excluded, share);
                ++distances.excludedpairs;
            } else {
                distances.ordinary = std::min(distances.ordinary, share);
                ++distances.ordinarypairs;
            }
        }
    }
    return distances;
}

// Well below touching, and clearly apart.
constexpr double overlapping = 0.5;
constexpr double apart = 0.9;

class GroupsScene : public SceneWorld {
protected:
    void SetUp() override {
        SceneWorld::SetUp();
        open("groups and exclusions");
    }

    double sharereading(std::string_view label) const {
        return scenes::reading(*sample, label) / scenes::reading(*sample, "touching distance");
    }
};

TEST_F(GroupsScene, SameIdAndExcludedParticlesEndUpOverlappingAndNoOthers) {
    ASSERT_EQ(physics::exclusionlist.size(), 1u);
    run(300);
    const Distances distances = measure();
    EXPECT_GT(distances.sameidpairs, 0);
    EXPECT_GT(distances.excludedpairs, 0);
    EXPECT_GT(distances.ordinarypairs, 0);
    EXPECT_LT(distances.sameid, overlapping);
    EXPECT_LT(distances.excluded, overlapping);
    EXPECT_GT(distances.ordinary, apart);
    // The panel shows the same.
    EXPECT_LT(sharereading("one ID: farthest apart"), overlapping);
    EXPECT_LT(sharereading("excluded: closest"), overlapping);
    EXPECT_GT(sharereading("ordinary: closest"), apart);
    EXPECT_EQ(scenes::reading(*sample, "exclusion on"), 1);
}

// Taken away, the exclusion no longer lets the bodies through: they push
// apart. Put back, they fall into each other again.
TEST_F(GroupsScene, KeyTakesTheExclusionAwayAndPutsItBack) {
    run(300);
    press('X');
    run(200);
    EXPECT_TRUE(physics::exclusionlist.empty());
    EXPECT_EQ(scenes::reading(*sample, "exclusion on"), 0);
    const Distances without = measure();
    EXPECT_EQ(without.excludedpairs, 0);
    EXPECT_GT(without.ordinary, apart);
    EXPECT_GT(sharereading("excluded: closest"), apart);

    press('X');
    run(200);
    EXPECT_EQ(physics::exclusionlist.size(), 1u);
    EXPECT_EQ(scenes::reading(*sample, "exclusion on"), 1);
    EXPECT_LT(measure().excluded, overlapping);
}

}  // namespace
