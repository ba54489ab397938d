#include "world_account.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <sstream>
#include <unordered_map>

#include "every_value.h"

using namespace physics;

namespace {

std::string bitsof(float value) {
    char text[16];
    std::snprintf(text, sizeof text, "%08x", std::bit_cast<uint32_t>(value));
    return text;
}

// Records of one kind numbered in the order met.
template <class T>
class Numbering {
public:
    std::string meet(const std::shared_ptr<T>& record) {
        if (!record) return "none";
        const auto [entry, added] = numbers_.emplace(record.get(), order_.size());
        if (added) order_.push_back(record.get());
        return std::to_string(entry->second);
    }
    const std::vector<const T*>& order() const { return order_; }

private:
    std::unordered_map<const T*, size_t> numbers_;
    std::vector<const T*> order_;
};

struct Numbers {
    Numbering<Verlet> particles;
    Numbering<Constraint> constraints;
    Numbering<Polyseg> segments;
    Numbering<CollisionArea> areas;
    Numbering<ccollide> contacts;
    Numbering<PhysicsImage> pictures;
    Numbering<IDexc> exclusions;
};

template <class T>
std::string registryline(const char* name, const Registry<T>& registry, int32_t count,
                         Numbering<T>& numbering) {
    std::string line = std::string(name) + " capacity " + std::to_string(registry.size()) +
                       " count " + std::to_string(count) + ":";
    for (int32_t i = 0; i < count; ++i) line += " " + numbering.meet(registry[i]);
    return line;
}

template <class T>
std::string listline(const char* name, const std::list<std::shared_ptr<T>>& list,
                     Numbering<T>& numbering) {
    std::string line = std::string(name) + ":";
    for (const auto& entry : list) line += " " + numbering.meet(entry);
    return line;
}

std::string settingsline() {
    std::string line = "values";
    for (const EveryValue& value : everyvalue()) {
        char bits[16];
        std::snprintf(bits, sizeof bits, "%08x", value.bits());
        line += std::string(" ") + value.name + "=" + bits;
    }
    return line;
}

}  // namespace

std::vector<std::string> accountofworld(const AccountNames& names) {
    Numbers numbers;
    std::vector<std::string> lines{settingsline()};
    lines.push_back(registryline("verlets", verlets, verletcount, numbers.particles));
    lines.push_back(registryline("constraints", constraints, constraintcount, numbers.constraints));
    lines.push_back(
        registryline("solidconstraints", solidconstraints, solidcount, numbers.constraints));
    lines.push_back(registryline("polysegs", polysegs, polysegcount, numbers.segments));
    lines.push_back(
        registryline("collisionareas", collisionareas, collisionareacount, numbers.areas));
    lines.push_back(registryline("ccollides", ccollides, ccollidecount, numbers.contacts));
    lines.push_back(listline("imagelist", imagelist, numbers.pictures));
    lines.push_back(listline("exclusionlist", exclusionlist, numbers.exclusions));

    // Records name only kinds further down this walk, so one walk meets all.
    for (const PhysicsImage* p : numbers.pictures.order()) {
        lines.push_back("picture c " + numbers.constraints.meet(p->c) + " image " +
                        names.image(p->image.get()) + " " + bitsof(p->rotationoffset) + " " +
                        bitsof(p->alph) + " " + std::to_string(p->r) + " " + std::to_string(p->g) +
                        " " + std::to_string(p->b) + " " + bitsof(p->sclx) + " " + bitsof(p->scly) +
                        " " + std::to_string(p->blendmode));
    }
    for (const ccollide* c : numbers.contacts.order()) {
        lines.push_back("contact c " + numbers.constraints.meet(c->c) + " v " +
                        numbers.particles.meet(c->v) + " " + bitsof(c->cv1x) + " " +
                        bitsof(c->cv1y) + " " + bitsof(c->cv2x) + " " + bitsof(c->cv2y) + " " +
                        bitsof(c->vx) + " " + bitsof(c->vy));
    }
    for (const Polyseg* s : numbers.segments.order()) {
        lines.push_back("segment " + std::to_string(s->index) + " v1 " +
                        numbers.particles.meet(s->v1) + " v2 " + numbers.particles.meet(s->v2) +
                        " " + bitsof(s->X1) + " " + bitsof(s->Y1) + " " + bitsof(s->X2) + " " +
                        bitsof(s->Y2) + " " + bitsof(s->Friction) + " " +
                        std::to_string(s->flipped) + " " + std::to_string(s->ID));
    }
    for (const Constraint* c : numbers.constraints.order()) {
        lines.push_back("constraint " + std::to_string(c->index) + " " +
                        std::to_string(c->caindex) + " " + std::to_string(c->solid) + " v1 " +
                        numbers.particles.meet(c->v1) + " v2 " + numbers.particles.meet(c->v2) +
                        " " + bitsof(c->Length) + " " + bitsof(c->Elasticity) + " " +
                        std::to_string(c->hidden) + " " + bitsof(c->breakpoint) + " " +
                        std::to_string(c->setremove));
    }
    for (const Verlet* v : numbers.particles.order()) {
        std::ostringstream line;
        line << "particle " << names.ownstate(*v);
        for (int32_t value : {v->index, v->Collided, v->ID, v->active, v->done, v->hidden, v->ghost,
                              v->r, v->g, v->b, v->blendmode}) {
            line << " " << value;
        }
        for (float value : {v->X, v->Y, v->OX, v->OY, v->VX, v->VY, v->Siz, v->mass, v->fricap,
                            v->friccr, v->angle, v->alph, v->sclx, v->scly}) {
            line << " " << bitsof(value);
        }
        line << " image " << names.image(v->image.get());
        lines.push_back(line.str());
    }
    for (const CollisionArea* a : numbers.areas.order()) {
        lines.push_back("area " + std::to_string(a->index) + " " + std::to_string(a->typ) + " " +
                        std::to_string(a->ID) + " " + bitsof(a->x) + " " + bitsof(a->y) + " " +
                        bitsof(a->radius) + " " + bitsof(a->xlen) + " " + bitsof(a->ylen));
    }
    for (const IDexc* e : numbers.exclusions.order()) {
        lines.push_back("exclusion " + std::to_string(e->id1) + " " + std::to_string(e->id2));
    }
    return lines;
}

std::string firstdifference(const std::vector<std::string>& expected,
                            const std::vector<std::string>& actual) {
    for (size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const std::string want = i < expected.size() ? expected[i] : "(no line)";
        const std::string got = i < actual.size() ? actual[i] : "(no line)";
        if (want != got) {
            return "line " + std::to_string(i) + "\n expected: " + want + "\n   actual: " + got;
        }
    }
    return "";
}

std::vector<const void*> identities() {
    std::vector<const void*> objects;
    const auto add = [&](const auto& entries, size_t count) {
        for (size_t i = 0; i < count; ++i) objects.push_back(entries[i].get());
    };
    add(verlets, static_cast<size_t>(verletcount));
    add(constraints, static_cast<size_t>(constraintcount));
    add(solidconstraints, static_cast<size_t>(solidcount));
    add(polysegs, static_cast<size_t>(polysegcount));
    add(collisionareas, static_cast<size_t>(collisionareacount));
    add(ccollides, static_cast<size_t>(ccollidecount));
    for (const auto& entry : imagelist) objects.push_back(entry.get());
    for (const auto& entry : exclusionlist) objects.push_back(entry.get());
    return objects;
}
