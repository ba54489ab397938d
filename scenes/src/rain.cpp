#include "scenes/rain.h"

#include <cmath>

#include <physics/physics.h>

#include "kit/catalogue.h"
#include "kit/worldsetup.h"
#include "scenes/view.h"

namespace scenes {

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

}  // namespace scenes

namespace scenes::detail {

namespace {

class RainSample : public Sample {
public:
    void build(int32_t width, int32_t height) override {
        buildrain(count_);
        const RainLayout layout = rainlayout(count_);
        fitview({layout.left, layout.top, layout.right, layout.floor}, width, height);
    }
    std::vector<Knob> knobs() override {
        return {
            {.label = "particles", .value = &count_, .low = 100, .high = 20000, .rebuilds = true}};
    }

private:
    int32_t count_ = 1200;
};

}  // namespace

std::unique_ptr<Sample> makerain() {
    return std::make_unique<RainSample>();
}

}  // namespace scenes::detail
