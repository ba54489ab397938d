#include "scenes/cloth.h"

#include <memory>
#include <vector>

#include <physics/physics.h>

#include "kit/catalogue.h"
#include "kit/worldsetup.h"
#include "scenes/bodies.h"
#include "scenes/view.h"

namespace scenes {

ClothLayout clothlayout(int32_t size) {
    ClothLayout layout;
    layout.size = size;
    return layout;
}

void buildcloth(const ClothLayout& layout) {
    const int32_t size = layout.size;
    detail::setdynamics();
    detail::setworld(0.0f, 0.0f, 2 * layout.left + size * layout.spacing,
                     2 * layout.top + 2 * size * layout.spacing);
    std::vector<std::shared_ptr<physics::Verlet>> grid(static_cast<size_t>(size) * size);
    for (int32_t row = 0; row < size; ++row) {
        for (int32_t column = 0; column < size; ++column) {
            // One ID for the whole cloth: its particles never collide with one another.
            grid[row * size + column] =
                particle({.x = layout.left + column * layout.spacing,
                          .y = layout.top + row * layout.spacing,
                          .radius = layout.radius,
                          .mass = layout.mass,
                          .id = 1,
                          .active = row == 0 ? 0 : 1});  // hung by its top row
        }
    }
    const LinkDef thread{.breakpoint = layout.breakpoint};
    for (int32_t row = 0; row < size; ++row) {
        for (int32_t column = 0; column < size; ++column) {
            const auto& here = grid[row * size + column];
            if (column + 1 < size) link(here, grid[row * size + column + 1], thread);
            if (row + 1 < size) link(here, grid[(row + 1) * size + column], thread);
        }
    }
}

}  // namespace scenes

namespace scenes::detail {

namespace {

constexpr int keyball = 'B';

class ClothSample : public Sample {
public:
    void build(int32_t width, int32_t height) override {
        layout_ = clothlayout(size_);
        layout_.breakpoint = breakpoint_;
        buildcloth(layout_);
        const float side = layout_.size * layout_.spacing;
        fitview({0.0f, 0.0f, 2 * layout_.left + side, 2 * layout_.top + 2 * side}, width, height);
    }
    void keys(Input& input) override {
        if (input.hits(keyball) > 0) dropball();
    }
    std::vector<Knob> knobs() override {
        return {{.label = "size", .value = &size_, .low = 4, .high = 100, .rebuilds = true},
                {.label = "break at stretch",
                 .value = &breakpoint_,
                 .low = 0,
                 .high = 20,
                 .rebuilds = true}};
    }
    std::vector<KeyUse> keyuses() const override {
        return {{keyball, "drop a heavy ball on the cloth"}};
    }
    std::vector<Reading> readings() const override {
        return {{"threads", static_cast<double>(physics::constraintcount)}};
    }
    void save(physics::SnapshotWriter&, StateWriter& state) const override {
        state.put(layout_.size);
        state.put(layout_.breakpoint);
    }
    std::function<void()> restore(const physics::SnapshotReader&, StateReader& state) override {
        ClothLayout layout = clothlayout(state.i32());
        layout.breakpoint = state.i32();
        return [this, layout] { layout_ = layout; };
    }

private:
    // Much heavier than the cloth, and of another ID, so it tears through.
    void dropball() const {
        const float middle = layout_.left + 0.5f * (layout_.size - 1) * layout_.spacing;
        particle({.x = middle, .y = layout_.top - 30.0f, .radius = 12, .mass = 100, .id = 2});
    }

    int32_t size_ = 40;
    int32_t breakpoint_ = 6;
    ClothLayout layout_;
};

}  // namespace

std::unique_ptr<Sample> makecloth() {
    return std::make_unique<ClothSample>();
}

}  // namespace scenes::detail
