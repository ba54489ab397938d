/*
 * Owns the world's registries, their live counts and the globals beside them, and takes them
 * through their life. initphysics fills the registries with null slots, clearworld empties them
 * and restores the start values, and shutdownphysics adds the program-wide settings to that. After
 * either of the last two, initphysics must run again before requireinitialised lets a caller
 * through.
 */
#include "physics/world.h"

#include <stdexcept>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "physics/geometry.h"
#include "physics/settings.h"
#include "physics/step.h"
#include "platform/graphics.h"
#include "preconditions.h"
#include "sleep/sleepstate.h"
#include "step/passstorage.h"
#include "world/clearworld.h"
#include "world/startsettings.h"

namespace physics {

// A registry's size is its room, and only entries below its count are live. One at the count may
// still be non-null, when swapremove was told to keep the freed position.
Registry<Verlet> verlets;
int32_t verletcount = 0;
Registry<Constraint> constraints;
int32_t constraintcount = 0;
Registry<Constraint> solidconstraints;
int32_t solidcount = 0;
Registry<Polyseg> polysegs;
int32_t polysegcount = 0;
Registry<CollisionArea> collisionareas;
int32_t collisionareacount = 0;
Registry<ccollide> ccollides;
int32_t ccollidecount = 0;

std::list<std::shared_ptr<PhysicsImage>> imagelist;
std::list<std::shared_ptr<IDexc>> exclusionlist;

int32_t maxdiameter = 0;

float intersectua = 0.0f;
float intersectub = 0.0f;
float intersectx = 0.0f;
float intersecty = 0.0f;

std::vector<std::vector<std::shared_ptr<shiftgrid>>> cellgrid;

StepProfile steptimes;

namespace {

// Raised by initphysics and lowered by clearworld.
bool initialised = false;

constexpr int32_t gridcells = 100;

template <class T>
void discard(Registry<T>& registry, int32_t& count) {
    // The temporary takes the old array and destroys it at the end of this statement, so records
    // owned only by the registry go while count still has its old value.
    Registry<T>().swap(registry);
    count = 0;
}

}  // namespace

void detail::requireinitialised(const char* caller) {
    if (initialised) return;
    throw std::logic_error(std::string(caller) +
                           ": the world has no registries yet; call physics::initphysics() first");
}

int32_t initphysics() {
    // A repeated call must stop here, since the assigns below would wipe a live world.
    if (initialised) return 0;
    initialised = true;
    ccollides.assign(ccollidestart, nullptr);
    ccollidecount = 0;
    platform::automidhandle(true);
    detail::centrezoomonwindow();
    constraints.assign(constraintstart, nullptr);
    solidconstraints.assign(constraintstart, nullptr);
    verlets.assign(verletstart, nullptr);
    imagelist.clear();
    polysegs.assign(polysegstart, nullptr);
    exclusionlist.clear();
    collisionareas.assign(collisionareastart, nullptr);
    // 100 vectors of 100 null pointers: 10,000 cells, none with a shiftgrid yet.
    cellgrid.assign(gridcells, std::vector<std::shared_ptr<shiftgrid>>(gridcells));
    return 0;
}

void detail::clearworld() {
    discard(verlets, verletcount);
    discard(constraints, constraintcount);
    discard(solidconstraints, solidcount);
    discard(polysegs, polysegcount);
    discard(collisionareas, collisionareacount);
    discard(ccollides, ccollidecount);
    imagelist.clear();
    exclusionlist.clear();
    cellgrid.clear();
    detail::releasepassstorage();
    detail::clearsleepstate();
    maxdiameter = 0;
    steptimes = {};
    intersectua = intersectub = intersectx = intersecty = 0.0f;
    // The zoom centre returns to 0 here; the next initphysics derives it from the window again.
    detail::resetsettings();
    platform::automidhandle(false);
    initialised = false;
}

int32_t shutdownphysics() {
    detail::clearworld();
    // Not the world's but the program's, so a snapshot's restore keeps it.
    threads = 0;
    // Only the pointer is dropped; the runner itself is not destroyed here.
    taskrunner = nullptr;
#if defined(__GLIBC__)
    // The allocator keeps what a big world freed for reuse; hand it back to
    // the system, so a program that restarts small does not stay big.
    malloc_trim(0);
#endif
    return 0;
}

}  // namespace physics
