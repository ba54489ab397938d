// Calls the engine cannot carry out: creating a record with no world to hold
// it, or naming a particle or constraint that is not there. Each is refused
// with an exception that says what to do, and leaves the world as it was;
// records whose references are set to null later are passed over.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include <physics/physics.h>
#include <platform/recording.h>

#include "support/fresh_world.h"

using namespace physics;

namespace {

// One creating call and the name it is reported under. The call is held as a function so that the
// same one can run without a world, inside one and after shutdown.
struct Creation {
    const char* record;
    std::function<void()> create;
};

// The arguments are all acceptable in a world, so without one the missing world is the only ground
// for refusal.
const Creation creations[] = {
    {"Verlet", [] { Verlet::Create(1, 2, 10, 1, 0, 1, 0, 0, 0); }},
    {"derived Verlet", [] { Verlet::Create<Verlet>(1, 2, 10, 1, 0, 1, 0, 0, 0); }},
    {"Constraint",
     [] {
         // These particles are made directly, because Verlet::Create would itself be refused here
         // and hide what Constraint::Create does. The solid argument is 1, so the solid list is
         // put to the test too.
         Constraint::Create(std::make_shared<Verlet>(), std::make_shared<Verlet>(), 1, 0, 1, -1);
     }},
    {"Polyseg", [] { Polyseg::Create(0, 0, 10, 0, 0, 0); }},
    {"CollisionArea", [] { CollisionArea::Create(1, 0, 0, 0, 5, 5); }},
    {"ccollide",
     [] {
         auto end = std::make_shared<Verlet>();
         auto link = std::make_shared<Constraint>();
         // The link is filled in by hand for the same reason: Constraint::Create needs a world.
         link->v1 = link->v2 = end;
         ccollide::Create(link, end, 0, 0, 0, 0, 0, 0);
     }},
};

// The message names the call and the remedy.
void expectrefusedbeforeinit(const Creation& creation) {
    // Adds the record's name to any failure below, since one function serves every row of the
    // table.
    SCOPED_TRACE(creation.record);
    try {
        creation.create();
        ADD_FAILURE() << "created without a world";
    } catch (const std::logic_error& error) {
        const std::string message = error.what();
        // std::invalid_argument is a std::logic_error too, so a complaint about an argument would
        // also be caught here. The text is what tells a missing world from a bad argument.
        EXPECT_NE(message.find("Create"), std::string::npos) << message;
        EXPECT_NE(message.find("call physics::initphysics() first"), std::string::npos) << message;
    }
    // A refusal has to come before anything is registered or grown, so every list is still empty
    // and not merely counted as 0.
    EXPECT_TRUE(verlets.empty());
    EXPECT_TRUE(constraints.empty());
    EXPECT_TRUE(solidconstraints.empty());
    EXPECT_TRUE(polysegs.empty());
    EXPECT_TRUE(collisionareas.empty());
    EXPECT_TRUE(ccollides.empty());
    EXPECT_EQ(verletcount + constraintcount + solidcount + polysegcount + collisionareacount +
                  ccollidecount,
              0);
    // The Verlet rows use radius 10, which would have raised this to 21 had the refusal come too
    // late.
    EXPECT_EQ(maxdiameter, 0);
}

}  // namespace

TEST(RefusedCalls, CreatingBeforeInitphysicsIsRefused) {
    // Ends any world set up earlier in the process, so the result does not depend on which tests
    // ran before.
    shutdownphysics();
    for (const Creation& creation : creations) expectrefusedbeforeinit(creation);
}

// Goes through two whole lives of a world. The first fills the registries, so the refusals after
// shutdown also show that shutdown emptied them; the second shows that the refusals did no lasting
// harm to creation.
TEST(RefusedCalls, CreatingAfterShutdownphysicsIsRefused) {
    shutdownphysics();
    initphysics();
    for (const Creation& creation : creations) {
        SCOPED_TRACE(creation.record);
        EXPECT_NO_THROW(creation.create()) << "the same call works in a world";
    }
    shutdownphysics();
    for (const Creation& creation : creations) expectrefusedbeforeinit(creation);
    initphysics();
    for (const Creation& creation : creations) EXPECT_NO_THROW(creation.create());
    shutdownphysics();
}

class NullArguments : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        a = Verlet::Create(0, 0, 1, 1, 0, 1, 0, 0, 0);
        b = Verlet::Create(10, 0, 1, 1, 0, 1, 0, 0, 0);
        // The link is solid, so both constraint counters start at 1 and a change in either shows.
        link = Constraint::Create(a, b, 1, 0, 1, -1);
    }

    std::shared_ptr<Verlet> a, b;
    std::shared_ptr<Constraint> link;

    // Each counter and list the refused call might have touched.
    std::vector<size_t> world() const {
        // Gathered into one vector so that a single comparison covers them all; on a mismatch the
        // position in the list tells which one changed.
        return {size_t(verletcount),   size_t(constraintcount), size_t(solidcount),
                size_t(ccollidecount), imagelist.size(),        size_t(maxdiameter)};
    }
};

// Each case has one null reference and must be refused with a message that names it. The counters
// are compared after every case, so a leftover is reported under the call that caused it.
TEST_F(NullArguments, CreateRefusesANullRecordAndNamesIt) {
    // The pixel data is 2 * 2 pixels of 4 bytes, 16 in all.
    auto image = std::make_shared<platform::Image>(2, 2, std::vector<uint8_t>(16, 255));
    // Made without Create, so that both of its ends are still null.
    std::shared_ptr<Constraint> endless = std::make_shared<Constraint>();
    struct Case {
        const char* call;
        std::function<void()> create;
        const char* named;
    };
    const Case cases[] = {
        {"Constraint, first end", [&] { Constraint::Create(nullptr, b, 1, 0, 1, -1); },
         "the first particle is null"},
        {"Constraint, second end", [&] { Constraint::Create(a, nullptr, 1, 0, 1, -1); },
         "the second particle is null"},
        {"PhysicsImage", [&] { PhysicsImage::Create(nullptr, image, 1, 2, 3, 1, 1, 1, 3, 1); },
         "the constraint is null"},
        {"PhysicsImage measuring a constraint without ends",
         [&] { PhysicsImage::Create(endless, image, 1, 2, 3, 1, 1, 1, 3, 1); },
         "the constraint's first particle is null"},
        {"ccollide, constraint", [&] { ccollide::Create(nullptr, a, 0, 0, 0, 0, 0, 0); },
         "the constraint is null"},
        {"ccollide, particle", [&] { ccollide::Create(link, nullptr, 0, 0, 0, 0, 0, 0); },
         "the particle is null"},
    };
    const std::vector<size_t> before = world();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        try {
            c.create();
            ADD_FAILURE() << "accepted a null record";
        } catch (const std::invalid_argument& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.named), std::string::npos) << message;
            EXPECT_NE(message.find("::Create"), std::string::npos) << message;
        }
        EXPECT_EQ(world(), before);
    }
    // Without measuring, an image may ride on a constraint that has no ends yet.
    EXPECT_NO_THROW(PhysicsImage::Create(endless, image, 1, 2, 3, 1, 1, 1, 3, 0));
}

// A caller may set a record's references to null after making it; every
// pass then passes that record over and carries on with the others.
TEST_F(NullArguments, PassesSkipARecordWhoseEndWasSetToNull) {
    // c and d are 12 apart with a rest length of 10, so relaxing has a visible effect on the
    // intact link.
    auto c = Verlet::Create(100, 0, 1, 1, 0, 1, 0, 0, 0);
    auto d = Verlet::Create(112, 0, 1, 1, 0, 1, 0, 0, 0);
    auto intact = Constraint::Create(c, d, 1, 0, 0, 10);
    auto image = std::make_shared<platform::Image>(2, 2, std::vector<uint8_t>(16, 255));
    PhysicsImage::Create(link, image, 255, 255, 255, 1, 1, 1, 3, 0);
    // The first contact record names the link that is about to lose an end, the second the intact
    // one. Both must exist before the end is set to null.
    ccollide::Create(link, a, 1, 1, 1, 1, 1, 1);
    ccollide::Create(intact, a, 100, 5, 112, 5, 7, 7);

    link->v2 = nullptr;
    iterations = 8;
    relaxconstraints();
    EXPECT_EQ(a->X, 0.0f) << "the broken link is not relaxed";
    EXPECT_EQ(d->X - c->X, 10.0f) << "the intact one is";
    EXPECT_EQ(constraintcount, 2);

    platform::RecordingBackend backend{200, 100};
    // Drawing calls go to the recorder from here to the end of the test.
    platform::ScopedBackend use{backend};
    drawconstraints();
    drawphysicsimages();
    int lines = 0, images = 0;
    for (const platform::Call& call : backend.draws()) {
        // A comparison adds 1 when it holds and 0 when it does not, so these sums count the calls
        // by name.
        lines += call.name == "drawline";
        images += call.name == "drawimage";
    }
    EXPECT_EQ(lines, 1) << "only the intact constraint is drawn";
    EXPECT_EQ(images, 0);

    // The second record puts a at 7,7 and c at 100,5, which shows that the broken one before it
    // did not end the pass.
    ccollide::update();
    EXPECT_EQ(a->X, 7.0f) << "the intact record still applies";
    EXPECT_EQ(c->Y, 5.0f);
    EXPECT_EQ(ccollidecount, 0);

    // Create returns the record that is registered, so its reference can be set to null in place.
    // Applied even in part, these records would put a at 3 or c at 0.
    ccollide::Create(intact, a, 0, 0, 0, 0, 3, 3)->c = nullptr;
    ccollide::Create(intact, a, 0, 0, 0, 0, 3, 3)->v = nullptr;
    ccollide::update();
    EXPECT_EQ(a->X, 7.0f) << "records without their constraint or particle move nothing";
    EXPECT_EQ(c->X, 100.0f);
    // Records that were passed over are cleared with the rest and do not wait for the next update.
    EXPECT_EQ(ccollidecount, 0);
}
