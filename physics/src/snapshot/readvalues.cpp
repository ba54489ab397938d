// The sections that stand before the records: the world's values by name,
// and the names of the particle types and images the records use.
#include <algorithm>
#include <exception>

#include "snapshot/decimal.h"
#include "snapshot/format.h"
#include "snapshot/reading.h"

namespace physics::detail {

namespace {

// The smallest entry: a name of one byte and its length, and a word.
constexpr size_t smallestsetting = 2 + 4;

// The pointer outlives this call: it is kept in the reading until restore() writes through it, and
// it also serves to spot repeats. worldvalues() must therefore give a view of entries that last.
const WorldValue* valuenamed(const std::string& name) {
    const auto values = worldvalues();
    const auto found = std::find_if(values.begin(), values.end(),
                                    [&](const WorldValue& value) { return name == value.name; });
    return found == values.end() ? nullptr : &*found;
}

std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

}  // namespace

// Nothing is written to the world here; the bits are only judged and stored. A setting the file
// leaves out is no error: restore() leaves it at its start value.
void readsettings(ByteReader& in, const SnapshotHooks&, SnapshotReading& reading) {
    const uint32_t count =
        in.count("settings", static_cast<uint32_t>(worldvalues().size()), smallestsetting);
    reading.values.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        const std::string name = in.name("a setting's name");
        const uint32_t bits = in.word();
        const WorldValue* value = valuenamed(name);
        if (value == nullptr) in.fail(quoted(name) + " is not a setting of this engine");
        // Compared by entry, against those read so far. The table of settings bounds the count, so
        // the repeated search stays small.
        const bool repeated = std::any_of(reading.values.begin(), reading.values.end(),
                                          [&](const auto& read) { return read.first == value; });
        if (repeated) in.fail(quoted(name) + " is given twice");
        if (const std::string why = refusal(*value, bits); !why.empty()) in.fail(name + " " + why);
        reading.values.emplace_back(value, bits);
    }
}

// The order in the file gives the numbers that particles use: the first type named is 1. The 2 is
// the smallest entry, a length and one byte of name.
void readtypes(ByteReader& in, const SnapshotHooks& hooks, SnapshotReading& reading) {
    const uint32_t count = in.count("particle types", mostrecords, 2);
    for (uint32_t i = 0; i < count; ++i) {
        const std::string name = in.name("a type name");
        const ParticleType* type = hooks.particletypes.find(name);
        if (type == nullptr) in.fail(quoted(name) + " is not among the hooks' particle types");
        if (std::find(reading.types.begin(), reading.types.end(), type) != reading.types.end()) {
            in.fail(quoted(name) + " is named twice");
        }
        reading.types.push_back(type);
    }
}

void readimages(ByteReader& in, const SnapshotHooks& hooks, SnapshotReading& reading) {
    const uint32_t count = in.count("image keys", mostrecords, 1);
    // The hook is needed only if there are keys, so a snapshot without images loads with hooks
    // that lack it.
    if (count > 0 && !hooks.imagefromkey) {
        in.fail("the snapshot names " + decimal(count) +
                " images, and the hooks give no imagefromkey to find them by");
    }
    reading.images.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        const std::string key = in.name("an image key");
        std::shared_ptr<platform::Image> image;
        try {
            image = hooks.imagefromkey(key);
        } catch (const std::exception& error) {
            in.fail("the key " + quoted(key) + " could not be resolved: " + error.what());
        }
        // A null image is refused here, so a null image in a particle or picture can only come
        // from a link of 0.
        if (!image) in.fail("the key " + quoted(key) + " names no image the hooks know");
        reading.images.push_back(std::move(image));
    }
}

}  // namespace physics::detail
