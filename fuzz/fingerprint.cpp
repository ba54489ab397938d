#include <bit>

#include "expected.h"

namespace fuzz {

namespace {

// FNV-1a over 32-bit words.
class Hash {
public:
    void add(std::uint32_t word) {
        for (int shift = 0; shift < 32; shift += 8) {
            value_ = (value_ ^ ((word >> shift) & 0xffu)) * 0x100000001b3u;
        }
    }
    void add(std::int32_t word) { add(static_cast<std::uint32_t>(word)); }
    void add(float real) { add(std::bit_cast<std::uint32_t>(real)); }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325u;
};

}  // namespace

std::uint64_t fingerprint(const Expected& expected) {
    using namespace physics;
    Hash hash;
    for (std::int32_t count : {verletcount, constraintcount, solidcount, polysegcount,
                               collisionareacount, ccollidecount, maxdiameter}) {
        hash.add(count);
    }
    for (float value : {intersectua, intersectub, intersectx, intersecty}) hash.add(value);
    for (const Made<Verlet>& made : expected.verlets) {
        const Verlet& v = *made.record;
        for (float value : {v.X, v.Y, v.OX, v.OY, v.VX, v.VY, v.fricap}) hash.add(value);
        for (std::int32_t value : {v.index, v.Collided, v.done}) hash.add(value);
    }
    for (const Made<Constraint>& made : expected.constraints) {
        hash.add(made.record->index);
        hash.add(made.record->setremove);
    }
    return hash.value();
}

}  // namespace fuzz
