// The application's particle types: what a registration refuses, and how
// the snapshot finds a type again.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include <physics/physics.h>

#include "rich_world.h"

using namespace physics;

namespace {

// Stands for a type nobody has registered, so that finding it after a refusal would show that the
// refused entry got in.
class Other : public Verlet {};

// make builds an Other whatever type is passed, and the last two members stay empty.
ParticleType entry(std::string name, std::type_index type) {
    return {std::move(name), type, [] { return std::make_shared<Other>(); }, {}, {}};
}

struct RefusedType {
    const char* what;
    std::function<ParticleType()> type;
};

// The taken name comes with a fresh type and the taken type with a fresh name, so each clash is
// tried by itself.
const RefusedType refusedtypes[] = {
    {"an empty name", [] { return entry("", typeid(Other)); }},
    {"a name of 256 bytes", [] { return entry(std::string(256, 'x'), typeid(Other)); }},
    {"Verlet itself", [] { return entry("plain", typeid(Verlet)); }},
    {"a name already taken", [] { return entry("floater", typeid(Other)); }},
    {"a type already registered", [] { return entry("another", typeid(Floater)); }},
    {"no make",
     [] {
         ParticleType type = entry("other", typeid(Other));
         type.make = nullptr;
         return type;
     }},
};

TEST(ParticleTypes, RefuseAnEntryTheSnapshotCouldNotTellApart) {
    for (const RefusedType& refused : refusedtypes) {
        ParticleTypes types;
        types.add<Floater>("floater");
        EXPECT_THROW(types.add(refused.type()), std::invalid_argument) << refused.what;
        EXPECT_EQ(types.find(typeid(Other)), nullptr) << refused.what;
    }
    // The same entry with nothing spoiled is accepted, so the refusals above come from what each
    // row changes.
    ParticleTypes types;
    types.add<Floater>("floater");
    types.add(entry("other", typeid(Other)));
    EXPECT_EQ(types.find(typeid(Other))->name, "other");
}

TEST(ParticleTypes, AreFoundByTypeAndByName) {
    ParticleTypes types;
    types.add<Floater>("floater");
    types.add<Spinner>("spinner");
    ASSERT_NE(types.find("spinner"), nullptr);
    EXPECT_EQ(types.find("spinner")->type, typeid(Spinner));
    EXPECT_EQ(types.find(typeid(Floater))->name, "floater");
    // Names match by case, and types match exactly: Verlet is the base of both registered types
    // and is still not found.
    EXPECT_EQ(types.find("Spinner"), nullptr);
    EXPECT_EQ(types.find(typeid(Verlet)), nullptr);
    const std::shared_ptr<Verlet> made = types.find("floater")->make();
    // typeid on a reference to a polymorphic class gives the type of the object itself, here what
    // make built, not Verlet.
    const Verlet& particle = *made;
    EXPECT_EQ(typeid(particle), typeid(Floater));
}

}  // namespace
