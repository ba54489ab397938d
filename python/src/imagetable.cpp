/*
 * Collects the distinct images that the world's records draw with, numbers them from 0 in the
 * order met, and turns them into bytes and back. For saving, ofworld() fills a table, key() names
 * an image by its number and encode() writes the pixels; for loading, decode() rebuilds the table
 * and find() resolves a key. Order is the link between the two: images are written and re-added in
 * number order, so a key means the same image on both sides.
 */
#include "imagetable.h"

#include <cstring>
#include <string_view>

#include <physics/ccollide.h>
#include <physics/constraint.h>
#include <physics/physicsimage.h>
#include <physics/polyseg.h>
#include <physics/snapshot.h>
#include <physics/verlet.h>
#include <physics/world.h>

namespace verletworld {

namespace {

// What the application data starts with when it holds the table.
constexpr std::string_view magic = "verletworld images 1";
constexpr std::string_view keyprefix = "verletworld image ";
// Larger images are refused before anything is allocated for them.
constexpr std::uint32_t largestside = 1u << 14;

// Writes the lowest byte first whatever the machine's own order: 0x01020304 becomes 04 03 02 01.
// Reading::word() relies on this order.
void putword(std::vector<std::uint8_t>& out, std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(word >> shift));
}

// Stores the bit pattern, not a rounded text, so a handle comes back exactly; 1.0 is 0x3F800000,
// written 00 00 80 3F.
void putfloat(std::vector<std::uint8_t>& out, float value) {
    std::uint32_t word;
    std::memcpy(&word, &value, sizeof word);
    putword(out, word);
}

[[noreturn]] void damaged(const std::string& problem) {
    throw physics::SnapshotError("application data", "the images' table " + problem);
}

// Reads the table's bytes in order, refusing to read past their end.
class Reading {
public:
    // Keeps a view, not a copy: the bytes must outlive the Reading and the spans that take()
    // returns.
    explicit Reading(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::span<const std::uint8_t> take(size_t count) {
        // Compares with what is left instead of adding count to at_, which could overflow. at_
        // never passes the end, so the subtraction cannot wrap.
        if (count > bytes_.size() - at_) damaged("is cut short");
        const auto part = bytes_.subspan(at_, count);
        at_ += count;
        return part;
    }
    std::uint32_t word() {
        const auto part = take(4);
        std::uint32_t value = 0;
        // Starts from the last byte, the highest one, to undo putword().
        for (int i = 3; i >= 0; --i) value = (value << 8) | part[static_cast<size_t>(i)];
        return value;
    }
    float real() {
        const std::uint32_t bits = word();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    bool done() const { return at_ == bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    size_t at_ = 0;
};

}  // namespace

// Identity is the address, so two images with equal pixels get two numbers. images_ holds a
// reference to each image, which keeps an address from being reused while the table lives. The
// number is the size before the push, so the first image is 0.
void ImageTable::add(const std::shared_ptr<platform::Image>& image) {
    if (!image || numbers_.count(image.get()) != 0) return;
    numbers_.emplace(image.get(), images_.size());
    images_.push_back(image);
}

// Walks the lists of the engine in a fixed order, which decides the numbers. Records removed from
// their own list are still reached through whatever refers to them, such as a contact's particle
// or a picture's constraint; repeats cost nothing because add() skips them.
ImageTable ImageTable::ofworld() {
    ImageTable table;
    const auto particle = [&table](const std::shared_ptr<physics::Verlet>& v) {
        if (v) table.add(v->image);
    };
    const auto constraint = [&particle](const std::shared_ptr<physics::Constraint>& c) {
        if (!c) return;
        particle(c->v1);
        particle(c->v2);
    };
    for (int32_t i = 0; i < physics::verletcount; ++i) particle(physics::verlets[i]);
    for (int32_t i = 0; i < physics::constraintcount; ++i) constraint(physics::constraints[i]);
    for (int32_t i = 0; i < physics::solidcount; ++i) constraint(physics::solidconstraints[i]);
    for (int32_t i = 0; i < physics::polysegcount; ++i) {
        particle(physics::polysegs[i]->v1);
        particle(physics::polysegs[i]->v2);
    }
    for (int32_t i = 0; i < physics::ccollidecount; ++i) {
        particle(physics::ccollides[i]->v);
        constraint(physics::ccollides[i]->c);
    }
    for (const auto& picture : physics::imagelist) {
        table.add(picture->image);
        constraint(picture->c);
    }
    return table;
}

// Fails for an image that was given to a record after the table was filled, so build the table
// from the world as it is being saved.
std::string ImageTable::key(const platform::Image& image) const {
    const auto found = numbers_.find(&image);
    if (found == numbers_.end()) {
        throw physics::SnapshotError("images", "an image no record of the world draws with");
    }
    return std::string(keyprefix) + std::to_string(found->second);
}

// Returns null for any key it cannot resolve, leaving the caller to decide whether that is an
// error.
std::shared_ptr<platform::Image> ImageTable::find(const std::string& key) const {
    if (key.compare(0, keyprefix.size(), keyprefix) != 0) return nullptr;
    const std::string number = key.substr(keyprefix.size());
    // Nine digits fit even a 32-bit unsigned long, so stoul cannot overflow, and the digit test
    // keeps out the signs and spaces that stoul would accept.
    if (number.empty() || number.size() > 9 ||
        number.find_first_not_of("0123456789") != std::string::npos) {
        return nullptr;
    }
    const size_t at = std::stoul(number);
    return at < images_.size() ? images_[at] : nullptr;
}

// An empty table gives no bytes at all, which decode() reads back as an empty table. Otherwise the
// 20 characters of magic and a count are followed by 16 bytes and the pixels for each image: one
// image of 2 by 2 takes 20 + 4 + 16 + 16 = 56 bytes.
std::vector<std::uint8_t> ImageTable::encode() const {
    std::vector<std::uint8_t> out;
    if (images_.empty()) return out;
    for (const char c : magic) out.push_back(static_cast<std::uint8_t>(c));
    putword(out, static_cast<std::uint32_t>(images_.size()));
    for (const auto& image : images_) {
        putword(out, static_cast<std::uint32_t>(image->width()));
        putword(out, static_cast<std::uint32_t>(image->height()));
        putfloat(out, image->handlex());
        putfloat(out, image->handley());
        const std::vector<std::uint8_t>& pixels = image->pixels();
        const size_t at = out.size();
        out.resize(at + pixels.size());
        std::memcpy(out.data() + at, pixels.data(), pixels.size());
    }
    return out;
}

ImageTable ImageTable::decode(std::span<const std::uint8_t> bytes) {
    ImageTable table;
    // Data without the marker is not an error, as the application may store something else there.
    // The size test comes first to keep memcmp inside the bytes.
    if (bytes.size() < magic.size() || std::memcmp(bytes.data(), magic.data(), magic.size()) != 0) {
        return table;
    }
    Reading reading(bytes.subspan(magic.size()));
    const std::uint32_t count = reading.word();
    // count is not used to reserve memory; one that is too large simply ends in "is cut short" at
    // the first missing word.
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t width = reading.word();
        const std::uint32_t height = reading.word();
        const float handlex = reading.real();
        const float handley = reading.real();
        // Comes before take() and the allocation, and keeps both sides within an int for the casts
        // below.
        if (width < 1 || height < 1 || width > largestside || height > largestside) {
            damaged("holds an image of " + std::to_string(width) + " by " + std::to_string(height) +
                    " pixels");
        }
        // Starting with size_t{4} makes the product a size_t; at the limit it is 4 * 16384 * 16384
        // = 1073741824 bytes, which fits even 32 bits.
        const auto pixels = reading.take(size_t{4} * width * height);
        auto image = std::make_shared<platform::Image>(
            static_cast<int>(width), static_cast<int>(height),
            std::vector<std::uint8_t>(pixels.begin(), pixels.end()));
        image->sethandle(handlex, handley);
        // Each image is a new object, so add() never skips one and image i keeps number i.
        table.add(image);
    }
    if (!reading.done()) damaged("has bytes after its last image");
    return table;
}

}  // namespace verletworld
