// Groups and exclusions: who collides with whom, by collision ID.
//
// Shows: particles of one ID passing through each other; two bodies of
// different IDs that an exclusion (IDexc) lets pass through each other; and,
// beside them, an ordinary pair of bodies that collide.
// Built: three cups side by side. In the first, loose particles of one ID
// fall in a column; in the second, a crate of ID 2 sits on the floor and a
// crate of ID 3 falls on it, the two IDs excluded; in the third, the same
// with IDs 4 and 5 and no exclusion. A crate is four particles of one ID
// held square by six rigid links.
// Keys: X takes the exclusion away and puts it back.
// Saved: the particles of each group, which the readings measure, and the
// exclusion when it is in place.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <physics/physics.h>
#include <platform/graphics.h>

#include "kit/catalogue.h"
#include "kit/staterecords.h"
#include "kit/worldsetup.h"
#include "scenes/bodies.h"
#include "scenes/view.h"

namespace scenes::detail {

namespace {

constexpr int keyexclusion = 'X';

constexpr float radius = 20.0f;
constexpr int cups = 3;  // one ID, excluded IDs, ordinary IDs
constexpr float cupwidth = 136.0f;
constexpr float cupspacing = 400.0f;  // between the cups' left walls
constexpr float cuptop = 240.0f;
constexpr float floory = 580.0f;
constexpr float droptop = 40.0f;     // where the falling ones start
constexpr float labelbelow = 15.0f;  // of the cups
constexpr float labelheight = 20.0f;
constexpr int32_t looseparticles = 4;
constexpr float loosespacing = 2 * radius + 8;
// Across, so that where they end up together each still shows.
constexpr float looseshift = 5.0f;
constexpr float crateshift = 14.0f;  // of a falling crate from the one below
constexpr float seethrough = 0.6f;   // so particles that pass through each other show it

struct Group {
    int32_t id;
    Colour colour;
};
constexpr Group loose{1, {240, 200, 60}};
constexpr Group excludedlower{2, {80, 140, 255}};
constexpr Group excludedupper{3, {255, 140, 40}};
constexpr Group ordinarylower{4, {90, 200, 110}};
constexpr Group ordinaryupper{5, {220, 220, 220}};

using Particles = std::vector<std::shared_ptr<physics::Verlet>>;

struct Spread {
    double closest = std::numeric_limits<double>::infinity();
    double farthest = 0.0;
};

// The centre distances between a particle of `first` and one of `second`;
// within one group when they are the same.
Spread spread(const Particles& first, const Particles& second) {
    Spread found;
    for (const auto& a : first) {
        for (const auto& b : second) {
            if (a == b) continue;
            const double distance = std::hypot(double{a->X} - b->X, double{a->Y} - b->Y);
            found.closest = std::min(found.closest, distance);
            found.farthest = std::max(found.farthest, distance);
        }
    }
    return found;
}

std::shared_ptr<physics::Verlet> groupparticle(const Group& group, float x, float y) {
    auto made = particle({.x = x, .y = y, .radius = radius, .id = group.id});
    paint(*made, group.colour);
    made->alpha(seethrough);
    return made;
}

// Four particles of the group's ID, centred on x above `bottom`, held square
// by their sides and diagonals.
Particles crate(const Group& group, float x, float bottom) {
    const Particles corners{groupparticle(group, x - radius, bottom - radius),
                            groupparticle(group, x + radius, bottom - radius),
                            groupparticle(group, x + radius, bottom - 3 * radius),
                            groupparticle(group, x - radius, bottom - 3 * radius)};
    for (size_t i = 0; i < corners.size(); ++i) {
        for (size_t j = i + 1; j < corners.size(); ++j) link(corners[i], corners[j]);
    }
    return corners;
}

float cupleft(int cup) {
    return cup * cupspacing;
}

float cupmiddle(int cup) {
    return cupleft(cup) + cupwidth / 2;
}

class GroupsSample : public Sample {
    // Every group's particles, in the order a snapshot keeps them; const or
    // not as the scene is. Defined first: its type is deduced from it.
    template <class Self>
    static auto groups(Self& self) {
        return std::array{&self.loose_, &self.excludedlower_, &self.excludedupper_,
                          &self.ordinarylower_, &self.ordinaryupper_};
    }

public:
    void build(int32_t width, int32_t height) override {
        setdynamics();
        const Box scene{0, droptop - radius, cupleft(cups - 1) + cupwidth,
                        floory + labelbelow + labelheight};
        setworld(scene.left, scene.top, scene.right, scene.bottom);
        for (int cup = 0; cup < cups; ++cup) {
            outline({{cupleft(cup), cuptop},
                     {cupleft(cup), floory},
                     {cupleft(cup) + cupwidth, floory},
                     {cupleft(cup) + cupwidth, cuptop}});
        }
        loose_.clear();
        for (int32_t i = 0; i < looseparticles; ++i) {
            loose_.push_back(groupparticle(loose, cupmiddle(0) + (i - 1.5f) * looseshift,
                                           droptop + i * loosespacing));
        }
        excludedlower_ = crate(excludedlower, cupmiddle(1), floory);
        excludedupper_ = crate(excludedupper, cupmiddle(1) + crateshift, droptop + 4 * radius);
        ordinarylower_ = crate(ordinarylower, cupmiddle(2), floory);
        ordinaryupper_ = crate(ordinaryupper, cupmiddle(2) + crateshift, droptop + 4 * radius);
        exclusion_ = physics::excludeids(excludedlower.id, excludedupper.id);
        fitview(scene, width, height);
    }
    void keys(Input& input) override {
        for (int hit = input.hits(keyexclusion); hit > 0; --hit) toggleexclusion();
    }
    void draw() override {
        physics::drawphysics();
        label("one ID: pass through", cupleft(0), floory + labelbelow);
        label(exclusion_ ? "IDs 2, 3 excluded: pass" : "IDs 2, 3: collide", cupleft(1),
              floory + labelbelow);
        label("IDs 4, 5: collide", cupleft(2), floory + labelbelow);
    }
    std::vector<KeyUse> keyuses() const override {
        return {{keyexclusion, "take the exclusion of IDs 2 and 3 away, or put it back"}};
    }
    std::vector<Reading> readings() const override {
        return {{"touching distance", 2 * radius},
                {"one ID: farthest apart", spread(loose_, loose_).farthest},
                {"excluded: closest", spread(excludedlower_, excludedupper_).closest},
                {"ordinary: closest", spread(ordinarylower_, ordinaryupper_).closest},
                {"exclusion on", exclusion_ ? 1.0 : 0.0}};
    }
    void save(physics::SnapshotWriter& snapshot, StateWriter& state) const override {
        for (const Particles* group : groups(*this)) putrecords(snapshot, state, *group);
        state.put(snapshot.reference(exclusion_));
    }
    std::function<void()> restore(const physics::SnapshotReader& snapshot,
                                  StateReader& state) override {
        std::vector<Particles> read;
        for (std::size_t group = 0; group < groups(*this).size(); ++group) {
            read.push_back(takerecords<physics::Verlet>(snapshot, state, "a group's particle"));
        }
        auto exclusion = lookup<physics::IDexc>(snapshot, state.u32());  // null while taken away
        return [this, read = std::move(read), exclusion] {
            for (std::size_t group = 0; group < read.size(); ++group) {
                *groups(*this)[group] = read[group];
            }
            exclusion_ = exclusion;
        };
    }

private:
    void toggleexclusion() {
        if (exclusion_) {
            exclusion_->remove();
            exclusion_.reset();
        } else {
            exclusion_ = physics::excludeids(excludedlower.id, excludedupper.id);
        }
    }

    Particles loose_;
    Particles excludedlower_;
    Particles excludedupper_;
    Particles ordinarylower_;
    Particles ordinaryupper_;
    std::shared_ptr<physics::IDexc> exclusion_;
};

}  // namespace

std::unique_ptr<Sample> makegroups() {
    return std::make_unique<GroupsSample>();
}

}  // namespace scenes::detail
