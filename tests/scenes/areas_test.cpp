// The trigger zone counts exactly the particles whose centres are inside its
// box, and only those carry its colour.
#include <set>
#include <tuple>
#include <vector>

#include "scene_world.h"

namespace {

using Colour = std::tuple<int32_t, int32_t, int32_t>;

Colour colourof(const physics::Verlet& particle) {
    return {particle.r, particle.g, particle.b};
}

class AreasScene : public SceneWorld {
protected:
    void SetUp() override {
        SceneWorld::SetUp();
        open("collision areas");
        ASSERT_EQ(physics::collisionareacount, 1);
        for (int32_t i = 0; i < physics::verletcount; ++i) {
            owncolours.push_back(colourof(*physics::verlets[i]));
        }
    }

    // By the zone's record, with plain comparisons.
    static bool insidezone(const physics::Verlet& particle) {
        const physics::CollisionArea& zone = *physics::collisionareas[0];
        return particle.X > zone.x && particle.X < zone.x + zone.xlen && particle.Y > zone.y &&
               particle.Y < zone.y + zone.ylen;
    }

    // Checks the scene's count and every particle's colour; returns how many
    // the test found inside.
    int32_t checkframe() {
        int32_t inside = 0;
        std::set<Colour> insidecolours;
        for (int32_t i = 0; i < physics::verletcount; ++i) {
            const physics::Verlet& particle = *physics::verlets[i];
            if (insidezone(particle)) {
                ++inside;
                insidecolours.insert(colourof(particle));
            } else {
                EXPECT_EQ(colourof(particle), owncolours[i]) << "particle " << i << " outside";
            }
        }
        EXPECT_EQ(scenes::reading(*sample, "inside"), inside) << "frame " << frame;
        EXPECT_LE(insidecolours.size(), 1u) << "one zone colour";
        for (const Colour& zonecolour : insidecolours) {
            for (const Colour& own : owncolours) EXPECT_NE(zonecolour, own);
        }
        return inside;
    }

    std::vector<Colour> owncolours;  // as built, by registry position
};

TEST_F(AreasScene, CountsAndColoursTheParticlesInsideAtEveryFrameChecked) {
    int32_t seen = 0;
    for (int checked = 0; checked < 12; ++checked) {
        run(23);
        seen += checkframe();
    }
    EXPECT_GT(seen, 12) << "the stream passes through the zone";
}

// The zone's size comes from the knobs and changes while the scene runs.
// The sizes keep the box's sides off the columns of drops: on a side the
// crossing count and the plain comparisons may differ.
TEST_F(AreasScene, CountsByTheSizeTheKnobsGiveTheZone) {
    struct Size {
        float width, height;
    };
    for (const Size size : {Size{610, 90}, Size{130, 500}, Size{890, 600}}) {
        setknob("zone width", size.width);
        setknob("zone height", size.height);
        run(17);
        EXPECT_EQ(physics::collisionareas[0]->xlen, size.width);
        EXPECT_EQ(physics::collisionareas[0]->ylen, size.height);
        EXPECT_GT(checkframe(), 0) << size.width << " by " << size.height;
    }
}

}  // namespace
