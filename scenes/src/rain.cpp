#include "scenes/rain.h"

#include <cmath>

#include <physics/physics.h>

#include "kit/catalogue.h"
#include "kit/worldsetup.h"
#include "scenes/view.h"

namespace scenes {

namespace {

// The contact-quality settings a pile's hold depends on.
struct PileSettings {
    int32_t substeps;
    int32_t sweepsegments;
    int32_t separatecoincident;
};

// The written step, as initphysics leaves it.
constexpr PileSettings written{.substeps = 1, .sweepsegments = 0, .separatecoincident = 0};
// What holds a pile 140 rows deep, the 20,000 rain's (docs/contact-quality.md).
constexpr PileSettings firm{.substeps = 5, .sweepsegments = 1, .separatecoincident = 1};

constexpr int32_t boxsegments = 3;

void apply(const PileSettings& settings) {
    physics::substeps = settings.substeps;
    physics::sweepsegments = settings.sweepsegments;
    physics::separatecoincident = settings.separatecoincident;
}

}  // namespace

RainLayout rainlayout(int32_t count) {
    RainLayout layout;
    layout.count = count;
    layout.columns = static_cast<int32_t>(std::ceil(std::sqrt(static_cast<double>(count))));
    layout.rows = (count + layout.columns - 1) / layout.columns;
    const float gap = 2.0f * layout.spacing;
    layout.left = 0.0f;
    layout.right = layout.columns * layout.spacing + 2 * gap;
    layout.top = 0.0f;
    layout.firstx = layout.left + gap;
    layout.firsty = layout.top + gap;
    layout.floor = layout.firsty + layout.rows * layout.spacing + gap;
    return layout;
}

void buildrain(int32_t count) {
    const RainLayout layout = rainlayout(count);
    detail::setdynamics();
    detail::setworld(layout.left, layout.top, layout.right, layout.floor);
    physics::Polyseg::Create(layout.left, layout.top, layout.left, layout.floor, 0.0f, 0);
    physics::Polyseg::Create(layout.left, layout.floor, layout.right, layout.floor, 0.0f, 0);
    physics::Polyseg::Create(layout.right, layout.floor, layout.right, layout.top, 0.0f, 0);
    for (int32_t i = 0; i < count; ++i) {
        const float x = layout.firstx + (i % layout.columns) * layout.spacing;
        const float y = layout.firsty + (i / layout.columns) * layout.spacing;
        physics::Verlet::Create(x, y, layout.radius, layout.mass, i + 1, 1, 0.0f, 0.0f, 0.075f);
    }
}

void firmsettings() {
    apply(firm);
}

// The two switches count as on at any value but 0, as the step reads them.
bool firminforce() {
    return physics::substeps == firm.substeps &&
           (physics::sweepsegments != 0) == (firm.sweepsegments != 0) &&
           (physics::separatecoincident != 0) == (firm.separatecoincident != 0);
}

}  // namespace scenes

namespace scenes::detail {

namespace {

class RainSample : public Sample {
public:
    void build(int32_t width, int32_t height) override {
        buildrain(count_);
        if (firm_) apply(firm);
        appliedfirm_ = firm_;
        const RainLayout layout = rainlayout(count_);
        // From about 63,000 the whole box would draw its particles smaller
        // than a pixel, and so not at all.
        fitview({layout.left, layout.top, layout.right, layout.floor}, width, height,
                layout.radius);
    }
    // Every frame, paused or not, so that the switch takes effect at once.
    void keys(Input&) override { takeupfirm(); }
    void step() override {
        takeupfirm();
        physics::stepphysics(1);
    }
    std::vector<Knob> knobs() override {
        return {{.label = "falling particles",
                 .value = &count_,
                 .low = 100,
                 .high = 100000,
                 .rebuilds = true},
                {.label = "firm", .value = &firm_}};
    }
    std::vector<Reading> readings() const override {
        const Rain rain = countrain();
        return {{"falling particles", static_cast<double>(rain.particles)},
                {"out of the box", static_cast<double>(rain.outofthebox)}};
    }
    std::function<void()> restore(const physics::SnapshotReader&, StateReader&) override {
        // The snapshot brings its settings back, whatever the panel had made
        // of them: they are the switch's as saved.
        return [this] { appliedfirm_ = firm_; };
    }

private:
    // The switch sets the settings only when it changes, so that the
    // panel's own sliders for them keep what the user sets there.
    void takeupfirm() {
        if (firm_ == appliedfirm_) return;
        apply(firm_ ? firm : written);
        appliedfirm_ = firm_;
    }

    struct Rain {
        int32_t particles = 0;
        int32_t outofthebox = 0;  // whose centres have gone through a wall or the floor
    };

    // The particles with a radius (not the segments' ends), and the box as
    // the world holds it: a wall, the floor and a wall, as buildrain makes them.
    static Rain countrain() {
        Rain rain;
        if (physics::polysegcount < boxsegments) return rain;  // not built yet
        const float left = physics::polysegs[0]->X1;
        const float floor = physics::polysegs[1]->Y1;
        const float right = physics::polysegs[2]->X1;
        for (int32_t i = 0; i < physics::verletcount; ++i) {
            const physics::Verlet& v = *physics::verlets[i];
            if (v.Siz <= 0.0f) continue;
            ++rain.particles;
            if (v.X < left || v.X > right || v.Y > floor) ++rain.outofthebox;
        }
        return rain;
    }

    int32_t count_ = 1200;
    bool firm_ = false;
    bool appliedfirm_ = false;
};

}  // namespace

std::unique_ptr<Sample> makerain() {
    return std::make_unique<RainSample>();
}

}  // namespace scenes::detail
