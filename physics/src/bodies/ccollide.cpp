/*
 * Holds position corrections back and applies them together. Create stores target points for a
 * constraint's two ends and one more particle in `ccollides`; update walks the live records in
 * order, jumps the three particles of each and empties the registry through clear. A particle
 * named by several records jumps once for each, so the last one decides where it stands.
 */
#include "physics/ccollide.h"

#include "physics/constraint.h"
#include "physics/verlet.h"

#include "constraintends.h"
#include "world/preconditions.h"
#include "world/registryedits.h"

namespace physics {

namespace {

// Jumps a particle to (x, y); where it was becomes its previous position.
void jump(Verlet& particle, float x, float y) {
    // The old value must be saved before it is overwritten. Two jumps in a row, from 10 to 12 and
    // then to 15, leave X 15 and OX 12, so only the last stretch, 3, counts as velocity.
    particle.OX = particle.X;
    particle.X = x;
    particle.OY = particle.Y;
    particle.Y = y;
}

constexpr size_t clearedlength = 10;

// A record whose constraint, particle or constraint end was set to null
// after it was made has nothing to move.
bool applicable(const ccollide& record) {
    return record.c && detail::hasends(*record.c) && record.v;
}

}  // namespace

std::shared_ptr<ccollide> ccollide::Create(std::shared_ptr<Constraint> c, std::shared_ptr<Verlet> v,
                                           float cv1x, float cv1y, float cv2x, float cv2y, float vx,
                                           float vy) {
    constexpr const char* caller = "physics::ccollide::Create";
    detail::requireinitialised(caller);
    detail::requirerecord(c.get(), caller, "the constraint");
    detail::requirerecord(v.get(), caller, "the particle");
    auto record = std::make_shared<ccollide>();
    record->c = std::move(c);
    record->v = std::move(v);
    record->cv1x = cv1x;
    record->cv1y = cv1y;
    record->cv2x = cv2x;
    record->cv2y = cv2y;
    record->vx = vx;
    record->vy = vy;
    // No index member is passed, so a record does not know its position; clear drops them all at
    // once.
    detail::registerrecord<ccollide>(ccollides, ccollidecount, ccollidegrowth, record, nullptr);
    return record;
}

int32_t ccollide::clear() {
    // The count alone ends the records: those in the first `clearedlength` positions stay
    // referenced until overwritten.
    ccollidecount = 0;
    ccollides.resize(clearedlength);
    ccollides.shrink_to_fit();
    return 0;
}

int32_t ccollide::update() {
    for (int32_t i = 0; i < ccollidecount; ++i) {
        const ccollide& record = *ccollides[i];
        if (!applicable(record)) continue;
        jump(*record.c->v1, record.cv1x, record.cv1y);
        jump(*record.c->v2, record.cv2x, record.cv2y);
        jump(*record.v, record.vx, record.vy);
    }
    return clear();
}

}  // namespace physics
