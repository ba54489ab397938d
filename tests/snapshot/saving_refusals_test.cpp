// Worlds the writer refuses to save, saying why: a snapshot must restore
// exactly, so the writer refuses what it cannot write and what the reader
// would refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include <physics/physics.h>

#include "rich_world.h"

using namespace physics;

namespace {

class Unlisted : public Verlet {};

struct Refusal {
    const char* what;
    std::function<void(RichWorld&)> build;
    const char* section;
    std::string says;
    // The hooks the world is saved with; the rich world's when empty.
    std::function<SnapshotHooks(const RichWorld&)> hooks = {};
};

std::ostream& operator<<(std::ostream& out, const Refusal& refusal) {
    return out << refusal.what;
}

SnapshotHooks withoutimagekey(const RichWorld& world) {
    SnapshotHooks hooks = world.hooks();
    hooks.imagekey = nullptr;
    return hooks;
}

// The rich world, then `spoil`.
std::function<void(RichWorld&)> rich(std::function<void()> spoil) {
    return [spoil](RichWorld& world) {
        world.build();
        spoil();
    };
}

const Refusal refusals[] = {
    {"a particle of a type the hooks do not register",
     rich([] { Verlet::Create<Unlisted>(0, 0, 1, 1, 1, 1, 0, 0, 0); }), "particles",
     std::string("is of type ") + typeid(Unlisted).name() + ", which the hooks do not register"},
    {"a particle's image without an imagekey", rich([] {}), "images",
     "particle record 8 has an image, and the hooks give no imagekey", withoutimagekey},
    {"a constraint image's image without an imagekey",
     [](RichWorld& world) {
         auto a = Verlet::Create(0, 0, 1, 1, 1, 1, 0, 0, 0);
         PhysicsImage::Create(Constraint::Create(a, a, 1, 0, 0, 0), world.crate, 1, 1, 1, 1, 1, 1,
                              3, 0);
     },
     "images", "constraint image record 0 has an image", withoutimagekey},
    {"a setting that is not a number", rich([] { gravityy = NAN; }), "settings",
     "gravityy is not a number"},
    {"a pair search that does not exist", rich([] { broadphase = static_cast<Broadphase>(5); }),
     "settings", "broadphase is not a pair search"},
    // Saving them would give a file that no loader takes; a snapshot holds what
    // the world holds.
    {"iterations past their bound", rich([] { iterations = maxiterations + 1; }), "settings",
     "iterations is 1001, more than the 1000 a snapshot holds"},
    {"contact passes past their bound", rich([] { contactpasses = INT32_MAX; }), "settings",
     "contactpasses is 2147483647, more than the 32 a snapshot holds"},
    {"sub-steps past their bound", rich([] { substeps = maxsubsteps + 1; }), "settings",
     "substeps is 33, more than the 32 a snapshot holds"},
    {"a particle whose index is not its position", rich([] { verlets[3]->index = 7; }), "particles",
     "registry position 3 holds a record whose index is 7"},
    {"a registry position without a record", rich([] { constraints[0] = nullptr; }), "constraints",
     "registry position 0 holds no record"},
    {"a contact record registered twice", rich([] { ccollides[1] = ccollides[0]; }),
     "contact records", "registry position 1 holds a record registered before it"},
    {"a solid constraint whose caindex is not its position",
     rich([] { solidconstraints[0]->caindex = 5; }), "constraints",
     "solid position 0 holds a constraint whose caindex is 5"},
    {"a null entry in the image list", rich([] { imagelist.push_back(nullptr); }),
     "constraint images", "the list holds a null entry"},
    {"more live particles than positions",
     rich([] { verletcount = static_cast<int32_t>(verlets.size()); }), "particles",
     "live entries in a capacity of"},
    {"a registry larger than a snapshot holds", rich([] { collisionareas.resize((1u << 22) + 1); }),
     "collision areas", "more than the 4194304 a snapshot may hold"},
};

class SavingRefusals : public ::testing::TestWithParam<Refusal> {
protected:
    void SetUp() override {
        shutdownphysics();
        initphysics();
    }
    // Clears what the spoiled worlds hold, whatever it is.
    void TearDown() override { shutdownphysics(); }
};

TEST_P(SavingRefusals, NameTheSectionAndWhatIsWrong) {
    const Refusal& refusal = GetParam();
    RichWorld world;
    refusal.build(world);
    const SnapshotHooks hooks = refusal.hooks ? refusal.hooks(world) : world.hooks();
    try {
        saveworld(hooks);
        ADD_FAILURE() << "saved";
    } catch (const SnapshotError& error) {
        EXPECT_EQ(error.section(), refusal.section) << error.what();
        EXPECT_NE(std::string(error.what()).find(refusal.says), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SavingRefusals, ::testing::ValuesIn(refusals),
                         [](const auto& info) {
                             std::string name;
                             for (char c : std::string(info.param.what)) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name;
                         });

using SnapshotCalls = SavingRefusals;

TEST_F(SnapshotCalls, AWriterRefusesAWorldThatChangedSinceItTookItIn) {
    Verlet::Create(0, 0, 1, 1, 1, 1, 0, 0, 0);
    SnapshotWriter writer;
    Verlet::Create(5, 0, 1, 1, 2, 1, 0, 0, 0);
    try {
        writer.finish();
        ADD_FAILURE() << "saved";
    } catch (const SnapshotError& error) {
        EXPECT_EQ(error.section(), "world");
    }
}

TEST_F(SnapshotCalls, FinishAndRestoreAreCalledOnce) {
    SnapshotWriter writer;
    const std::vector<std::uint8_t> bytes = writer.finish();
    EXPECT_THROW(writer.finish(), std::logic_error);
    SnapshotReader reader(bytes);
    reader.restore();
    EXPECT_THROW(reader.restore(), std::logic_error);
}

}  // namespace
