// Removing twice, or removing a record of an earlier world, must change
// nothing: the invariants then find every live record still registered.
#include "operations.h"

namespace fuzz {

using namespace physics;

namespace {

template <class T>
void removepositional(std::vector<Made<T>>& pool, ByteSource& in) {
    Made<T>* made = choose(pool, in);
    if (!made) return;
    made->record->remove();
    made->live = false;
}

template <class T>
void removelisted(std::vector<std::shared_ptr<T>>& pool, std::list<std::shared_ptr<T>>& listed,
                  ByteSource& in) {
    std::shared_ptr<T>* entry = choose(pool, in);
    if (!entry) return;
    (*entry)->remove();
    listed.remove(*entry);
}

}  // namespace

void removeverlet(Expected& expected, ByteSource& in) {
    removepositional(expected.verlets, in);
}

void removeconstraint(Expected& expected, ByteSource& in) {
    removepositional(expected.constraints, in);
}

void removepolyseg(Expected& expected, ByteSource& in) {
    removepositional(expected.polysegs, in);
}

void removearea(Expected& expected, ByteSource& in) {
    removepositional(expected.areas, in);
}

void removeexclusion(Expected& expected, ByteSource& in) {
    removelisted(expected.exclusions, expected.exclusionlist, in);
}

void removeimage(Expected& expected, ByteSource& in) {
    removelisted(expected.images, expected.imagelist, in);
}

}  // namespace fuzz
