#include "scenes/cloth.h"

#include <memory>
#include <vector>

#include <physics/physics.h>
#include <platform/graphics.h>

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
    const LinkDef weave{.breakpoint = layout.breakpoint};
    for (int32_t row = 0; row < size; ++row) {
        for (int32_t column = 0; column < size; ++column) {
            const auto& here = grid[row * size + column];
            if (column + 1 < size) link(here, grid[row * size + column + 1], weave);
            if (row + 1 < size) link(here, grid[(row + 1) * size + column], weave);
        }
    }
}

}  // namespace scenes

namespace scenes::detail {

namespace {

constexpr int keyball = 'B';
constexpr int32_t firstballid = 2;  // the cloth's is 1

// The scene's own line over the world, which says how it tears.
constexpr const char* howittears =
    "B drops a heavy ball that tears the cloth; a drag does not tear it";
constexpr float linemargin = 5.0f;  // from the world's top-left corner (world units)

// The world's bounds, which hold everything in it, the balls that fall
// through the cloth among them.
Box worldbox() {
    return {static_cast<float>(physics::boundsleft), static_cast<float>(physics::boundstop),
            static_cast<float>(physics::boundsright), static_cast<float>(physics::boundsbottom)};
}

class ClothSample : public Sample {
public:
    void build(int32_t width, int32_t height) override {
        layout_ = clothlayout(size_);
        layout_.breakpoint = breakpoint_;
        buildcloth(layout_);
        fitview(worldbox(), width, height);
    }
    void keys(Input& input) override {
        if (input.hits(keyball) > 0) dropball();
    }
    void draw() override {
        physics::drawphysics();
        const Box world = worldbox();
        platform::setcolor(255, 255, 255);
        label(howittears, world.left + linemargin, world.top + linemargin);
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
        return {{keyball, "drop a heavy ball that tears the cloth"}};
    }
    std::vector<Reading> readings() const override {
        return {{"links", static_cast<double>(physics::constraintcount)}};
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
    // Much heavier than the cloth, and of another ID, so it tears through;
    // each ball of an ID of its own, so that it lands on the earlier ones
    // rather than in them.
    void dropball() const {
        const float middle = layout_.left + 0.5f * (layout_.size - 1) * layout_.spacing;
        const int32_t earlier = physics::verletcount - layout_.size * layout_.size;
        particle({.x = middle,
                  .y = layout_.top - 30.0f,
                  .radius = 12,
                  .mass = 100,
                  .id = firstballid + earlier});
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
