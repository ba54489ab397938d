// A restored world is the saved one to the bit: it steps and draws as the
// saved one would have, holds the same records at the same registry
// positions, shares them as before, and saves to the same bytes again.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <physics/physics.h>
#include <platform/backend.h>
#include <platform/recording.h>

#include "every_value.h"
#include "rich_world.h"
#include "snapshot_file.h"
#include "world_account.h"

using namespace physics;

namespace {

// Long enough for the weak link of the rope to break before the save, which the round trip
// asserts.
constexpr int32_t stepsbefore = 40;
constexpr int32_t stepsafter = 60;

// What two continued worlds are compared by: the account of their state and the calls one drawing
// made.
struct Outcome {
    std::vector<std::string> account;
    std::vector<platform::Call> drawing;
};

// The waiting contact records applied, a record of each positional kind
// registered (at the positions and capacities the world has), steps, then
// a drawing of everything.
Outcome continueworld(const RichWorld& world, platform::RecordingBackend& backend) {
    // Applied before anything is added, so the waiting records act on the world just as it was
    // saved.
    ccollide::update();
    auto newcomer = Verlet::Create(-150, -150, 6, 1, 500, 1, -1, 0, 0);
    // Tied to whatever stands first in the registry, so a restore that changed the order would
    // link the newcomer to a different particle.
    Constraint::Create(newcomer, verlets[0], 1, 0, 1, -1);
    Polyseg::Create(-300, 250, -200, 280, 0, 501);
    CollisionArea::Create(1, 0, 0, 1, 1, 1);
    stepphysics(stepsafter);
    // One backend serves both continuations of a test, so earlier calls are dropped and the
    // outcome holds this drawing alone.
    backend.clear();
    drawphysics();
    return {accountofworld(world.names()), backend.calls()};
}

// Another world with records, settings and grids of its own, for a
// snapshot to replace.
void buildotherworld() {
    shutdownphysics();
    initphysics();
    setbounds(0, 0, 300, 300);
    setactivearea(0, 0, 300, 300);
    gravityx = 0.5f;
    iterations = 3;
    // After the shutdown this flips the start value, not the saved one, so in one of the two
    // RoundTrip runs the snapshot has to change the search back.
    broadphase = broadphase == Broadphase::grid ? Broadphase::direct : Broadphase::grid;
    std::shared_ptr<Verlet> previous;
    for (int i = 0; i < 30; ++i) {
        auto p = Verlet::Create(10.0f + 9 * i, 100, 4, 1, i, 1, 0, 0, 0);
        // Thirty particles 9 apart, from x = 10 to x = 271, give a chain of 29 constraints inside
        // the bounds.
        if (previous) Constraint::Create(previous, p, 1, 0, 1, -1);
        previous = p;
    }
    Polyseg::Create(0, 200, 300, 220, 0, 99);
    excludeids(1, 2);
    stepphysics(5);
}

// Gives each test a freshly initialised world and shuts it down afterwards, as the engine's state
// is global and would otherwise pass from one test to the next. The shutdown in SetUp clears
// whatever ran before the fixture.
class Snapshots : public ::testing::Test {
protected:
    void SetUp() override {
        shutdownphysics();
        initphysics();
    }
    void TearDown() override { shutdownphysics(); }

    // Must stand before installed, which refers to it: members are destroyed in reverse order, so
    // the backend outlives its installation. TearDown runs before either goes, so the world is
    // shut down with the backend still in place.
    platform::RecordingBackend backend{640, 480};
    platform::ScopedBackend installed{backend};
    RichWorld world;
};

class RoundTrip : public Snapshots, public ::testing::WithParamInterface<Broadphase> {};

TEST_P(RoundTrip, ARestoredWorldStepsAndDrawsAsTheSavedOneWouldHave) {
    world.build();
    broadphase = GetParam();
    // Counted after build, which itself takes one constraint out by hand, so a lower count later
    // comes from the steps.
    const int32_t made = constraintcount;
    stepphysics(stepsbefore);
    ASSERT_LT(constraintcount, made) << "the fixture's weak link should have broken by now";
    // build clears its first contact record and then makes three more. They must still be waiting
    // at the save, or continueworld would have nothing to apply.
    ASSERT_EQ(ccollidecount, 3);
    const std::vector<std::uint8_t> saved = saveworld(world.hooks());
    // Taken before continueworld, which changes the very world that was saved.
    const std::vector<std::string> atsave = accountofworld(world.names());
    const Outcome expected = continueworld(world, backend);

    buildotherworld();
    restoreworld(saved, world.hooks());
    // Compared once before any step, so that a record restored wrongly is told apart from a
    // difference that shows only as the world runs on.
    EXPECT_EQ(firstdifference(atsave, accountofworld(world.names())), "");
    const Outcome actual = continueworld(world, backend);
    EXPECT_EQ(firstdifference(expected.account, actual.account), "");
    EXPECT_TRUE(expected.drawing == actual.drawing) << "the drawing passes drew differently";
}

INSTANTIATE_TEST_SUITE_P(BothSearches, RoundTrip,
                         ::testing::Values(Broadphase::grid, Broadphase::direct),
                         [](const auto& info) {
                             // gtest makes this part of the test's name, which may hold only
                             // letters, digits and underscores.
                             return info.param == Broadphase::grid ? "grid" : "direct";
                         });

TEST_F(Snapshots, SavingARestoredWorldGivesTheSameBytes) {
    world.build();
    stepphysics(stepsbefore);
    const std::vector<std::uint8_t> first = saveworld(world.hooks());
    buildotherworld();
    restoreworld(first, world.hooks());
    // No step lies between the restore and this save, so any difference in the bytes comes from
    // the restore or from the order in which records are written.
    EXPECT_EQ(first, saveworld(world.hooks()));
}

TEST_F(Snapshots, ARecordNamedFromSeveralPlacesComesBackAsOneObject) {
    world.build();
    stepphysics(3);
    const std::vector<std::uint8_t> saved = saveworld(world.hooks());
    buildotherworld();
    restoreworld(saved, world.hooks());

    // The triangle's top: out of `verlets`, the end of two constraints.
    std::vector<const Verlet*> unregisteredends;
    // removedend is the v2 of both its constraints, so looking at v2 is enough. The null check is
    // needed because build leaves one constraint without a v2.
    for (int32_t i = 0; i < constraintcount; ++i) {
        const Verlet* end = constraints[i]->v2.get();
        // The index alone does not tell whether a particle is registered, since another may hold
        // that slot. The bound is tested first, then whether the slot holds this very object.
        if (end != nullptr && (end->index >= verletcount || verlets[end->index].get() != end)) {
            unregisteredends.push_back(end);
        }
    }
    ASSERT_EQ(unregisteredends.size(), 2u);
    EXPECT_EQ(unregisteredends[0], unregisteredends[1]);
    EXPECT_EQ(ccollides[1]->v.get(), unregisteredends[0]);

    // A registered particle named by a segment and a constraint is the
    // registry's own.
    for (int32_t i = 0; i < polysegcount; ++i) {
        // Compares addresses, not contents: a copy with equal values would fail here.
        EXPECT_EQ(polysegs[i]->v1.get(), verlets[polysegs[i]->v1->index].get());
    }
    for (int32_t i = 0; i < constraintcount; ++i) {
        // Needs no null check, as each constraint in build has a registered particle for its v1.
        EXPECT_EQ(constraints[i]->v1.get(), verlets[constraints[i]->v1->index].get());
    }

    // The removed solid constraint: in `solidconstraints`, ridden by the
    // image of the ball, named by the second contact record.
    ASSERT_EQ(imagelist.size(), 3u);
    // build makes four images and removes the last. The second of the three left is the one that
    // rides removedconstraint.
    const PhysicsImage& ridden = **std::next(imagelist.begin());
    ASSERT_EQ(ridden.image, world.ball);
    const Constraint* removed = ridden.c.get();
    // caindex is the place in solidconstraints and index the place in constraints. The record was
    // removed from the latter alone, so the first lookup finds it and the last one must not.
    EXPECT_EQ(solidconstraints[removed->caindex].get(), removed);
    EXPECT_EQ(ccollides[1]->c.get(), removed);
    EXPECT_NE(constraints[removed->index].get(), removed);
}

TEST_F(Snapshots, TheApplicationsReferencesComeBackAsTheRecordsTheyNamed) {
    world.build();
    stepphysics(3);
    SnapshotWriter writer(world.hooks());
    // The references are taken before finish writes the file, and asking for one also brings in a
    // record that nothing but the application holds, such as loneparticle. The order here is the
    // one at(k) reads back below.
    const std::vector<std::uint32_t> references{writer.reference(world.loneparticle),
                                                writer.reference(world.removedend),
                                                writer.reference(verlets[5]),
                                                writer.reference(world.removedconstraint),
                                                writer.reference(world.removedsegment),
                                                writer.reference(world.removedarea),
                                                writer.reference(world.removedpicture),
                                                writer.reference(world.removedexclusion),
                                                writer.reference(std::shared_ptr<Verlet>()),
                                                writer.reference(ccollides[0])};
    Encoder application;
    for (std::uint32_t reference : references) application.word(reference);
    const std::vector<std::uint8_t> saved = writer.finish(application.bytes());
    const std::vector<std::string> atsave = accountofworld(world.names());
    // A copy, so that the expected values stay those of the save whatever happens to the record
    // afterwards.
    const Verlet lone = *world.loneparticle;
    const float segmentx = world.removedsegment->X2;

    buildotherworld();
    SnapshotReader reader(saved, world.hooks());
    ASSERT_EQ(reader.applicationdata().size(), references.size() * 4);
    // Reads the reference at position k, lowest byte first: k = 2 takes bytes 8 to 11. The upper
    // bytes are widened before the shift, so a high top byte cannot run into the sign of an int.
    const auto at = [&](size_t k) {
        const auto data = reader.applicationdata();
        return data[4 * k] | (std::uint32_t{data[4 * k + 1]} << 8) |
               (std::uint32_t{data[4 * k + 2]} << 16) | (std::uint32_t{data[4 * k + 3]} << 24);
    };
    // Fetched before restore and compared with the registries after it, which shows that the world
    // receives these same objects and not second copies.
    const auto loneparticle = reader.particle(at(0));
    const auto removedend = reader.particle(at(1));
    const auto registered = reader.particle(at(2));
    const auto removedconstraint = reader.constraint(at(3));
    const auto removedsegment = reader.polyseg(at(4));
    // The 9 here and the 14 below are the ids build gave the removed area and the removed
    // exclusion.
    EXPECT_EQ(reader.collisionarea(at(5))->ID, 9);
    EXPECT_EQ(reader.physicsimage(at(6))->image, world.crate);
    EXPECT_EQ(reader.exclusion(at(7))->id1, 14);
    EXPECT_EQ(reader.particle(at(8)), nullptr);
    const auto contact = reader.contact(at(9));
    // A number that names no record throws, whereas the reference written for a null pointer comes
    // back as null above.
    EXPECT_THROW(reader.particle(at(9) + 1000), SnapshotError);
    reader.restore();

    EXPECT_EQ(firstdifference(atsave, accountofworld(world.names())), "");
    EXPECT_EQ(std::bit_cast<std::uint32_t>(loneparticle->OX),
              std::bit_cast<std::uint32_t>(lone.OX));
    EXPECT_EQ(loneparticle->ID, lone.ID);
    EXPECT_EQ(removedsegment->X2, segmentx);
    EXPECT_EQ(registered.get(), verlets[5].get());
    EXPECT_EQ(contact.get(), ccollides[0].get());
    EXPECT_EQ(contact->v.get(), verlets[contact->v->index].get());
    EXPECT_EQ(removedconstraint.get(), std::next(imagelist.begin())->get()->c.get());
    EXPECT_EQ(removedend.get(), ccollides[1]->v.get());
}

// Each value is changed from its start value, so that one the snapshot left
// out would come back as its start value and differ.
TEST_F(Snapshots, EveryValueOfTheWorldComesBack) {
    std::vector<std::uint32_t> changed;
    for (const EveryValue& value : everyvalue()) {
        value.change();
        changed.push_back(value.bits());
    }
    // No hooks are needed, as this world has no particles or images.
    const std::vector<std::uint8_t> saved = saveworld();

    shutdownphysics();
    initphysics();
    for (size_t i = 0; i < changed.size(); ++i) {
        ASSERT_NE(everyvalue()[i].bits(), changed[i])
            << everyvalue()[i].name << " is changed to its start value";
    }
    restoreworld(saved);
    for (size_t i = 0; i < changed.size(); ++i) {
        EXPECT_EQ(everyvalue()[i].bits(), changed[i]) << everyvalue()[i].name;
    }
}

// The most a snapshot holds of each count is a value like any other to it.
TEST_F(Snapshots, ACountAtItsBoundComesBack) {
    // Holds a reference to the engine's own setting, so writing value changes the world, and
    // reading it after the restore shows what came back.
    struct Count {
        const char* name;
        int32_t& value;
        int32_t most;
    };
    for (const Count& count : {Count{"iterations", iterations, maxiterations},
                               Count{"contactpasses", contactpasses, maxcontactpasses},
                               Count{"substeps", substeps, maxsubsteps}}) {
        // A count restored in one turn stays at its bound, so the later snapshots hold the earlier
        // counts at their bounds as well.
        count.value = count.most;
        const std::vector<std::uint8_t> saved = saveworld();
        shutdownphysics();
        initphysics();
        ASSERT_NE(count.value, count.most) << count.name << " starts at its bound";
        restoreworld(saved);
        EXPECT_EQ(count.value, count.most) << count.name;
    }
}

TEST_F(Snapshots, AValueTheFileDoesNotHoldTakesItsStartValue) {
    contactpasses = 5;
    gravityy = 0.5f;
    SnapshotFile file = SnapshotFile::split(saveworld());
    // The settings section as a snapshot made before contactpasses existed.
    const std::vector<std::uint8_t> full = file.body("SETS");
    // The section starts with the number of entries, here two, and each entry is a name followed
    // by a 32-bit word.
    Encoder older;
    older.varint(2).name("gravityy").word(std::bit_cast<std::uint32_t>(0.5f));
    // This test never sets iterations to 9, so finding 9 afterwards shows that the section written
    // here was the one read.
    older.name("iterations").word(9);
    file.body("SETS") = older.bytes();
    ASSERT_NE(full, file.body("SETS"));

    restoreworld(file.seal());
    // The world is not shut down in between, so contactpasses is still 5 when the restore begins.
    // Reading 1 shows that a value missing from the file is reset and not left as it was.
    EXPECT_EQ(contactpasses, 1);
    EXPECT_EQ(gravityy, 0.5f);
    EXPECT_EQ(iterations, 9);
    EXPECT_EQ(damping, 0.998f);
}

// A file of version 1, written before particles could sleep, has no sleep
// section: it restores the same world, every particle awake, which steps
// and draws as the saved one would have.
TEST_F(Snapshots, AFileOfVersionOneRestoresEveryParticleAwake) {
    world.build();
    stepphysics(stepsbefore);
    const std::vector<std::uint8_t> saved = saveworld(world.hooks());
    const std::vector<std::string> atsave = accountofworld(world.names());
    const Outcome expected = continueworld(world, backend);

    SnapshotFile older = SnapshotFile::split(saved);
    older.header[8] = 1;
    std::erase_if(older.sections, [](const auto& section) { return section.tag == "SLEP"; });
    // Guards the erase above: if no section bore that tag, nothing would be removed and the file
    // would still have twelve.
    ASSERT_EQ(older.sections.size(), 11u);
    buildotherworld();
    restoreworld(older.seal(), world.hooks());
    // build leaves sleepislands at its start value, so the account taken at the save is expected
    // to match even without the sleep section.
    EXPECT_EQ(firstdifference(atsave, accountofworld(world.names())), "");
    EXPECT_EQ(sleepingparticles(), 0);
    const Outcome actual = continueworld(world, backend);
    EXPECT_EQ(firstdifference(expected.account, actual.account), "");
    EXPECT_TRUE(expected.drawing == actual.drawing) << "the drawing passes drew differently";
}

TEST_F(Snapshots, ARestoredWorldIsInitialisedWithoutAnything) {
    const std::vector<std::uint8_t> empty = saveworld();
    shutdownphysics();
    // Called with the engine shut down and no initphysics in between, so the restore itself has to
    // leave a world ready for new records.
    restoreworld(empty);
    EXPECT_NO_THROW(Verlet::Create(0, 0, 1, 1, 1, 1, 0, 0, 0));
    EXPECT_EQ(verletcount, 1);
    // The registry's size is its number of slots, not of particles: verletcount says that one of
    // the 100 is in use.
    EXPECT_EQ(verlets.size(), 100u);
    EXPECT_EQ(cellgrid.size(), 100u);
}

}  // namespace
