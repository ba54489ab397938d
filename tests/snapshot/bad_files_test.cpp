// Files the reader refuses: cut short, damaged, from a newer engine, or
// hostile with a valid checksum. Each refusal names the section at fault,
// and the world stays exactly as it was.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <physics/physics.h>

#include "rich_world.h"
#include "snapshot_file.h"
#include "world_account.h"

using namespace physics;

namespace {

// One case of the table: the test saves a good file, passes it through `damage`, and expects the
// restore to throw a SnapshotError that matches both `section` and `says`.
struct BadFile {
    const char* what;
    // Gets the good file by const reference and returns the bad one as new bytes. It runs inside
    // the test, after the world to be replaced has been built, so it may read that world.
    std::function<Bytes(const Bytes& good)> damage;
    const char* section;  // as SnapshotError::section() names it
    // Looked for anywhere in the message, so it needs only the words that tell this refusal from
    // others in the same section.
    const char* says;     // part of the message
    // The hooks the file is read with; the rich world's when empty.
    std::function<SnapshotHooks(const RichWorld&)> hooks = {};
};

// gtest prints a failing parameter with this; without it the report would show the struct's raw
// bytes.
std::ostream& operator<<(std::ostream& out, const BadFile& file) {
    return out << file.what;
}

// Where a section's body starts in a file.
size_t bodyat(const Bytes& good, std::string_view tag) {
    // Walks the sections in file order, adding up their sizes. Each has eight bytes before its
    // body: four of tag, then four of length. With a header of 12 bytes and a first body of 30,
    // the second body would start at 12 + 8 + 30 + 8 = 58.
    const SnapshotFile file = SnapshotFile::split(good);
    size_t at = file.header.size();
    for (const auto& section : file.sections) {
        if (section.tag == tag) return at + 8;
        at += 8 + section.body.size();
    }
    // A tag misspelt in the table ends here as an exception, not as an offset into some other
    // section.
    throw std::invalid_argument("no section " + std::string(tag));
}

// Keeps the first length(good) bytes and does not seal them again, so what the reader takes for
// the checksum is whatever bytes now stand last. `length` must not give more than the file's size.
std::function<Bytes(const Bytes&)> cut(std::function<size_t(const Bytes&)> length) {
    return [length](const Bytes& good) { return Bytes(good.begin(), good.begin() + length(good)); };
}

// Cut `into` bytes into a section's body, and sealed again.
std::function<Bytes(const Bytes&)> cutresealed(std::string_view tag, size_t into) {
    // The tag is captured as a view, not as a copy of its text, so callers must pass a string that
    // outlives the case; the table passes literals.
    return [tag, into](const Bytes& good) {
        // The section's length word keeps its old value while only `into` bytes of its body are
        // left. That mismatch is what the reader reports: cut 20 bytes into PART, it says that
        // only 20 remain.
        Bytes bytes(good.begin(), good.begin() + bodyat(good, tag) + into);
        // Room for the checksum, which reseal() writes over the last four bytes. Without it
        // reseal() would overwrite the last four bytes kept, and four fewer would remain than the
        // message expects.
        bytes.resize(bytes.size() + 4);
        return reseal(bytes);
    };
}

// Puts `body` in place of the section's own. Sealing makes the length and the checksum agree with
// it, so the reader gets as far as the content and has to refuse that.
std::function<Bytes(const Bytes&)> withbody(std::string_view tag, Bytes body) {
    return [tag, body](const Bytes& good) {
        SnapshotFile file = SnapshotFile::split(good);
        file.body(tag) = body;
        return file.seal();
    };
}

// Edits a copy of the file in place. The checksum stays stale unless `change` reseals it: the
// version cases do, so that the version alone is wrong, while the changed particle byte is left
// for the checksum to catch.
std::function<Bytes(const Bytes&)> changed(std::function<void(Bytes&)> change) {
    return [change](const Bytes& good) {
        Bytes bytes = good;
        change(bytes);
        return bytes;
    };
}

// A section's length word changed by `by`, the checksum made to fit.
std::function<Bytes(const Bytes&)> lengthoff(std::string_view tag, int32_t by) {
    return [tag, by](const Bytes& good) {
        Bytes bytes = good;
        // The length word is the four bytes just before the body, lowest byte first.
        const size_t at = bodyat(good, tag) - 4;
        uint32_t length = bytes[at] | (uint32_t{bytes[at + 1]} << 8) |
                          (uint32_t{bytes[at + 2]} << 16) | (uint32_t{bytes[at + 3]} << 24);
        // Unsigned arithmetic wraps, so a `by` of -1 becomes 0xffffffff and adding it takes one
        // off: 30 becomes 29.
        length += static_cast<uint32_t>(by);
        for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<uint8_t>(length >> (8 * k));
        // The body itself is untouched, so a length one too long takes in the first byte of what
        // follows, and one too short leaves the last byte out.
        return reseal(bytes);
    };
}

// The bits of a quiet float NaN, written as a word because a setting's value is stored as its
// bits.
constexpr uint32_t nan = 0x7fc00000u;
// Row masks: the bit of each field a case writes (rows in docs/snapshot-format.md).
constexpr uint32_t particleindexbit = 1u << 7;
constexpr uint32_t particletypebit = 1u << 26;
// A mask with one bit set must be followed by exactly one value. In a section's first row that
// value is a difference from zero, so difference(9000) after constraintfirstbit makes the first
// end particle 9000.
constexpr uint32_t constraintfirstbit = 1u << 1;
constexpr uint32_t constraintcaindexbit = 1u << 9;
constexpr uint32_t pictureimagebit = 1u << 1;
constexpr uint32_t restxbit = 1u << 0;
constexpr uint32_t restislandbit = 1u << 5;
// The kept mark may be 0 or 1, and the kept fields such as X may differ from zero only in a row
// where it is set. Two cases below break one of these rules each.
constexpr uint32_t restkeptbit = 1u << 12;

// The sleep section up to its particles' rows: the next island, the world's
// row no different from zeros, no kept exclusions, and the count of rows.
Encoder sleepbefore(uint32_t particles) {
    // The next island is 1 because 0 is refused, and that check would hide the fault a case is
    // after.
    return Encoder().varint(1).varint(0).varint(0).varint(particles);
}

// The sleep section's rows for every live particle: row `at` as given, the
// others like the rows before them.
Bytes sleeprows(int32_t at, const Encoder& row) {
    // The count and the rows come from the world standing when this is called, not from the file
    // being damaged, so the two must hold equally many live particles for the reader to get past
    // the count.
    Encoder body = sleepbefore(static_cast<uint32_t>(verletcount));
    // A single zero byte is an empty mask: a row with no field of its own.
    for (int32_t i = 0; i < verletcount; ++i) body.raw(i == at ? row.bytes() : Bytes{0});
    return body.bytes();
}

int32_t firstfixed() {
    // The world must hold a particle whose `active` is not 1, since nothing else ends the loop.
    // The case that uses this expects that particle's `active` to be 0.
    int32_t fixed = 0;
    while (verlets[fixed]->active == 1) ++fixed;
    return fixed;
}

// The sleep section's body made when the file is, for the world then.
std::function<Bytes(const Bytes&)> withsleep(std::function<Bytes()> body) {
    // Calls `body` only when the file is damaged. The table is filled before any test runs, when
    // there are no particles yet for sleeprows() or firstfixed() to read.
    return [body](const Bytes& good) { return withbody("SLEP", body())(good); };
}

// The reader looks at the magic number before the checksum, and at the checksum before the
// sections, so a case aimed at a section must be sealed again to reach it. The limits are tried at
// their edge where they can be: iterations at 1001 for a bound of 1000, and 3 live areas in a
// capacity of 3, which leaves no position for the next.
const BadFile badfiles[] = {
    {"cut to ten bytes", cut([](const Bytes&) { return 10; }), "header", "fewer than"},
    {"cut in the middle", cut([](const Bytes& b) { return b.size() / 2; }), "checksum", "damaged"},
    {"without its checksum's last byte", cut([](const Bytes& b) { return b.size() - 1; }),
     "checksum", "damaged"},
    {"cut in the particles, sealed again", cutresealed("PART", 20), "particles", "only 20 remain"},
    {"cut in the constraints, sealed again", cutresealed("CONS", 3), "constraints", "remain"},
    {"cut after the segments' length, sealed again", cutresealed("SEGS", 0), "segments",
     "only 0 remain"},
    {"cut in the particles' records, the lengths made to fit",
     [](const Bytes& good) {
         SnapshotFile file = SnapshotFile::split(good);
         Bytes& body = file.body("PART");
         // Unlike the cuts above, the length word agrees with the shorter body here, so the fault
         // shows only when the records run out in the middle of reading.
         body.resize(body.size() / 2);
         return file.seal();
     },
     "particles", "early"},
    {"a wrong magic number", changed([](Bytes& b) { b[1] ^= 0x20; }), "header", "magic"},
    {"a newer version", changed([](Bytes& b) { b = reseal((b[8] = 3, b)); }), "header", "newer"},
    {"version 0", changed([](Bytes& b) { b = reseal((b[8] = 0, b)); }), "header", "version 0"},
    {"a wrong checksum", changed([](Bytes& b) { b.back() ^= 1; }), "checksum", "damaged"},
    {"a byte of a particle changed", changed([](Bytes& b) { b[bodyat(b, "PART") + 40] ^= 4; }),
     "checksum", "damaged"},
    {"a section's length one too long", lengthoff("CONS", +1), "constraints", "left over"},
    {"a section's length one too short", lengthoff("CONS", -1), "constraints", "cannot fit"},
    {"a section's length past the end", lengthoff("APPL", +1000), "application data",
     "only 0 remain"},
    {"sections out of order",
     [](const Bytes& good) {
         SnapshotFile file = SnapshotFile::split(good);
         // Segments stand at 5 and collision areas at 6. The reader expects a fixed order, so it
         // blames the section it was waiting for and quotes the tag it met.
         std::swap(file.sections[5], file.sections[6]);
         return file.seal();
     },
     "segments", "found the tag 'AREA'"},
    {"bytes after the last section",
     [](const Bytes& good) {
         SnapshotFile file = SnapshotFile::split(good);
         // These bytes belong to no section, so the refusal names the file as a whole.
         file.trailing = {1, 2, 3};
         return file.seal();
     },
     "file", "3 bytes after the last section"},
    {"more live particles than positions",
     withbody("PART", Encoder().varint(2).varint(5).varint(5).bytes()), "particles",
     "5 live particles in a capacity of 2"},
    {"a registry without room for the next record",
     withbody("AREA", Encoder().varint(3).varint(3).varint(3).bytes()), "collision areas",
     "no position for the next"},
    {"fewer records than live ones",
     withbody("SEGS", Encoder().varint(10).varint(2).varint(1).varint(0).bytes()), "segments",
     "1 segments for 2 live ones"},
    {"a capacity of gigabytes",
     withbody("PART", Encoder().varint(0x7fffffffu).varint(0).varint(0).bytes()), "particles",
     "a capacity of 2147483647 positions"},
    {"a record count of gigabytes",
     withbody("PART", Encoder().varint(100).varint(0).varint(0x40000000u).bytes()), "particles",
     "more than the 4194304"},
    {"more records than the bytes could hold",
     withbody("CONT", Encoder().varint(100).varint(0).varint(1000000).bytes()), "contact records",
     "cannot fit"},
    {"a constraint's end past the particles",
     withbody("CONS", Encoder()
                          .varint(10).varint(1).varint(1)  // capacity, live, records
                          .varint(constraintfirstbit).difference(9000)
                          .varint(10).varint(0)  // solid capacity, none solid
                          .bytes()),
     "constraints", "record 0: its first end refers to particle 9000 of"},
    {"a particle whose index is not its position",
     withbody("PART", Encoder().varint(10).varint(1).varint(1).varint(particleindexbit)
                          .difference(5).bytes()),
     "particles", "record 0 is live at that position, but its index is 5"},
    {"a solid constraint whose caindex is not its position",
     withbody("CONS", Encoder()
                          .varint(10).varint(1).varint(1)
                          .varint(constraintcaindexbit).difference(3)
                          .varint(10).varint(1).difference(1)  // solid: constraint 1
                          .bytes()),
     "constraints", "solid position 0 holds a constraint whose caindex is 3"},
    {"more solid constraints than positions",
     withbody("CONS", Encoder()
                          .varint(10).varint(1).varint(1).varint(0)
                          .varint(1).varint(1).difference(1)
                          .bytes()),
     "constraints", "1 solid constraints in a capacity of 1"},
    {"a listed exclusion that is no record",
     withbody("EXCL", Encoder().varint(0).varint(1).difference(0).bytes()), "exclusions",
     "entry 0 of the exclusion list refers to record 0 of 0"},
    {"a record with a field its kind lacks",
     withbody("EXCL", Encoder().varint(1).varint(1u << 2).bytes()), "exclusions",
     "fields its kind does not have"},
    {"an image past the keys",
     withbody("PICS", Encoder().varint(1).varint(pictureimagebit).difference(50).bytes()),
     "constraint images", "refers to image 50 of 2"},
    {"a number longer than 32 bits",
     withbody("SETS", Encoder().raw({0xff, 0xff, 0xff, 0xff, 0x7f}).bytes()), "settings",
     "32 bits"},
    {"a setting that is not a number",
     withbody("SETS", Encoder().varint(1).name("gravityy").word(nan).bytes()), "settings",
     "gravityy is not a number"},
    {"a setting this engine does not have",
     withbody("SETS", Encoder().varint(1).name("wind").word(0).bytes()), "settings",
     "'wind' is not a setting"},
    {"a setting given twice",
     withbody("SETS",
              Encoder().varint(2).name("iterations").word(1).name("iterations").word(2).bytes()),
     "settings", "'iterations' is given twice"},
    {"a pair search that does not exist",
     withbody("SETS", Encoder().varint(1).name("broadphase").word(7).bytes()), "settings",
     "broadphase is not a pair search"},
    // A count past its bound would ask every later step for that many passes.
    {"iterations of 2147483647",
     withbody("SETS", Encoder().varint(1).name("iterations").word(0x7fffffffu).bytes()),
     "settings", "iterations is 2147483647, more than the 1000 a snapshot holds"},
    {"iterations one past its bound",
     withbody("SETS", Encoder().varint(1).name("iterations").word(maxiterations + 1).bytes()),
     "settings", "iterations is 1001,"},
    {"substeps of 2147483647",
     withbody("SETS", Encoder().varint(1).name("substeps").word(0x7fffffffu).bytes()), "settings",
     "substeps is 2147483647, more than the 32 a snapshot holds"},
    {"substeps one past its bound",
     withbody("SETS", Encoder().varint(1).name("substeps").word(maxsubsteps + 1).bytes()),
     "settings", "substeps is 33,"},
    {"contactpasses of 2147483647",
     withbody("SETS", Encoder().varint(1).name("contactpasses").word(0x7fffffffu).bytes()),
     "settings", "contactpasses is 2147483647, more than the 32 a snapshot holds"},
    {"contactpasses one past its bound",
     withbody("SETS",
              Encoder().varint(1).name("contactpasses").word(maxcontactpasses + 1).bytes()),
     "settings", "contactpasses is 33,"},
    {"a negative maxdiameter",
     withbody("SETS", Encoder().varint(1).name("maxdiameter").word(0xffffffffu).bytes()),
     "settings", "maxdiameter is negative"},
    {"a next island of 0", withbody("SLEP", Encoder().varint(0).bytes()), "sleep",
     "a next island of 0"},
    {"a sleep section for none of the live particles", withbody("SLEP", sleepbefore(0).bytes()),
     "sleep", "0 resting particles for"},
    {"a kept mark of 2", withsleep([] { return sleeprows(0, Encoder().varint(restkeptbit).difference(2)); }), "sleep",
     "particle 0: a kept mark of 2"},
    {"kept fields with nothing kept",
     withsleep([] { return sleeprows(0, Encoder().varint(restxbit).word(0x3f800000u)); }),
     "sleep", "particle 0: kept fields, but nothing kept"},
    {"a sleeping fixed particle", withsleep([] { return sleeprows(firstfixed(), Encoder().varint(restislandbit).difference(1)); }),
     "sleep", "sleeps, but its active is 0"},
    {"a particle type the hooks do not register",
     withbody("TYPE", Encoder().varint(1).name("balloon").bytes()), "particle types",
     "'balloon' is not among the hooks' particle types"},
    {"an image key the hooks cannot resolve",
     withbody("IMGS", Encoder().varint(1).name("nowhere").bytes()), "images",
     "the key 'nowhere' names no image"},
    {"image keys and no way to resolve them", [](const Bytes& good) { return good; }, "images",
     "no imagefromkey",
     [](const RichWorld& world) {
         SnapshotHooks hooks = world.hooks();
         // The file is good and does hold image keys; only the hooks are at fault.
         hooks.imagefromkey = nullptr;
         return hooks;
     }},
    {"a particle type's state its load refuses",
     [](const Bytes& good) {
         SnapshotFile file = SnapshotFile::split(good);
         // Both sections have to change together, since a particle names its type by number: with
         // floater alone in the list, type 1 is floater.
         file.body("TYPE") = Encoder().varint(1).name("floater").bytes();
         file.body("PART") = Encoder()
                                 .varint(10).varint(1).varint(1)
                                 .varint(particletypebit).difference(1)
                                 .varint(2).raw({0, 0})  // two bytes of a four-byte lift
                                 .bytes();
         return file.seal();
     },
     "particles", "'floater' refused its state: a lift takes four bytes"},
    {"a particle type whose make makes another type",
     [](const Bytes& good) { return good; }, "particles",
     "the type 'floater' made a particle of type",
     [](const RichWorld& world) {
         SnapshotHooks hooks = world.hooks();
         // Cleared first, so that floater is registered once, with the wrong make, and not beside
         // the rich world's own entry.
         hooks.particletypes = {};
         hooks.particletypes.add(
             ParticleType{"floater", typeid(Floater), [] { return std::make_shared<Spinner>(); }, {}, {}});
         // Spinner is registered correctly, which leaves floater's make as the one thing wrong.
         hooks.particletypes.add<Spinner>("spinner");
         return hooks;
     }},
};

class BadFiles : public ::testing::TestWithParam<BadFile> {
protected:
    // Runs even when a case fails, so no world is left standing for the next test.
    void TearDown() override { shutdownphysics(); }
};

// Builds one world to save and another to stand in its place, then checks that a refused restore
// changed neither the values nor the objects of the second.
TEST_P(BadFiles, AreRefusedNamingTheirSectionAndLeaveTheWorldAsItWas) {
    const BadFile& bad = GetParam();
    RichWorld saved;
    shutdownphysics();
    initphysics();
    saved.build();
    stepphysics(5);
    const Bytes good = saveworld(saved.hooks());

    // The world the file would replace: another one altogether.
    RichWorld current;
    shutdownphysics();
    initphysics();
    current.build();
    // Other gravity and fewer steps set this world apart from the saved one. Were they alike, a
    // restore that stopped halfway could go unnoticed.
    gravityx = 0.2f;
    stepphysics(2);
    const std::vector<std::string> account = accountofworld(current.names());
    // Taken next to the account because a world rebuilt with equal values would pass the account
    // while pointers held by the application no longer led to its records.
    const std::vector<const void*> objects = identities();

    const SnapshotHooks hooks = bad.hooks ? bad.hooks(saved) : saved.hooks();
    // Must come after current.build(): the sleep cases read the live particles at this point.
    const Bytes file = bad.damage(good);
    try {
        restoreworld(file, hooks);
        // Not fatal, so the comparisons below still run and show what the accepted file changed.
        ADD_FAILURE() << "restored";
    } catch (const SnapshotError& error) {
        EXPECT_EQ(error.section(), bad.section) << error.what();
        EXPECT_NE(std::string(error.what()).find(bad.says), std::string::npos) << error.what();
    }
    // An empty string means that no line of the two accounts differs; otherwise the failure shows
    // the first that does.
    EXPECT_EQ(firstdifference(account, accountofworld(current.names())), "");
    EXPECT_TRUE(objects == identities()) << "the registries hold other objects";
}

// gtest accepts only letters, digits and underscores in a test's name and wants each name once, so
// two cases must differ in more than spaces and punctuation. "cut to ten bytes" becomes
// cuttotenbytes.
INSTANTIATE_TEST_SUITE_P(EveryKind, BadFiles, ::testing::ValuesIn(badfiles), [](const auto& info) {
    std::string name;
    for (char c : std::string(info.param.what)) {
        // The cast matters because isalnum() is undefined for a negative char.
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    return name;
});

TEST(SnapshotChecksum, IsTheCrc32OfEverythingBeforeIt) {
    shutdownphysics();
    initphysics();
    const Bytes bytes = saveworld();
    shutdownphysics();
    // The standard check value of CRC-32 for the digits 1 to 9. It ties the tests' own crc32() to
    // the published algorithm, so the next line does not merely compare two copies of one mistake.
    EXPECT_EQ(crc32(Bytes{'1', '2', '3', '4', '5', '6', '7', '8', '9'}), 0xCBF43926u);
    // Sealing an untouched file again must change nothing, which shows that the engine writes the
    // same checksum in the same place as the helper the cases above rely on.
    EXPECT_EQ(reseal(bytes), bytes);
}

}  // namespace
