// Blend modes: the drawing layer's five blend modes side by side over
// coloured stripes.
//
// Shows: a particle's blendmode and alph fields choosing how its oval
// combines with what is drawn under it: maskblend, solidblend, alphablend,
// lightblend and shadeblend.
// Built: a column of fixed particles per blend mode, all in one colour, each
// row at its own alpha, over horizontal colour stripes the scene draws
// before the world, so every row of columns sits on the same colours. The
// modes are named above their columns, the alphas right of their rows.
// Keys: none.
// Saved: the particles, which each step paints in the colour the knobs set;
// the knobs go with every snapshot.
#include <array>
#include <cstdio>
#include <memory>
#include <string_view>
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

struct Mode {
    int blend;
    std::string_view name;
};

constexpr std::array modes{
    Mode{platform::maskblend, "maskblend"}, Mode{platform::solidblend, "solidblend"},
    Mode{platform::alphablend, "alphablend"}, Mode{platform::lightblend, "lightblend"},
    Mode{platform::shadeblend, "shadeblend"}};
// One row per alpha, top to bottom; maskblend draws only the rows at 0.5 or more.
constexpr std::array alphas{1.0f, 0.75f, 0.5f, 0.25f};

constexpr float firstcolumnx = 220.0f;  // world units
constexpr float columnspacing = 220.0f;
constexpr float firstrowy = 170.0f;
constexpr float rowspacing = 130.0f;
constexpr float radius = 45.0f;

// The background: stripes across the columns, thin enough that every
// particle covers three of them.
constexpr float stripesleft = 110.0f;
constexpr float stripesright = 1210.0f;
constexpr float stripestop = 100.0f;
constexpr float stripeheight = 30.0f;
constexpr int32_t stripecount = 18;

// Each row's alpha is named right of the stripes, a few window pixels clear
// of them at any zoom, on the row's middle; the scene keeps room for the
// names there at the zoom it is fitted with.
constexpr float rowlabelgap = 8.0f;       // window pixels
constexpr float rowlabelhalfline = 9.0f;  // half the text's height, window pixels
constexpr float rowlabelroom = 150.0f;    // world units
constexpr Box scene{stripesleft - 30.0f, 40.0f, stripesright + rowlabelroom, 660.0f};
constexpr std::array stripecolours{Colour{220, 40, 40},  Colour{40, 180, 60},   Colour{40, 80, 230},
                                   Colour{240, 230, 60}, Colour{250, 250, 250}, Colour{30, 30, 30}};

// One horizontal line per window row of each stripe, so the stripes fill
// whatever the zoom.
void drawstripes() {
    const WindowPoint topleft = towindow(stripesleft, stripestop);
    const WindowPoint bottomright = towindow(stripesright, stripestop + stripecount * stripeheight);
    for (float y = topleft.y; y < bottomright.y; y += 1.0f) {
        const auto stripe =
            static_cast<int32_t>((toworld(topleft.x, y).y - stripestop) / stripeheight);
        const Colour& colour = stripecolours[stripe % stripecolours.size()];
        platform::setcolor(colour.red, colour.green, colour.blue);
        platform::drawline(topleft.x, y, bottomright.x, y, 1);
    }
    platform::setcolor(255, 255, 255);
}

class BlendModesSample : public Sample {
public:
    void build(int32_t width, int32_t height) override {
        setdynamics();
        setworld(scene.left, scene.top, scene.right, scene.bottom);
        particles_.clear();
        for (size_t column = 0; column < modes.size(); ++column) {
            for (size_t row = 0; row < alphas.size(); ++row) {
                auto shown = particle({.x = firstcolumnx + column * columnspacing,
                                       .y = firstrowy + row * rowspacing,
                                       .radius = radius,
                                       .active = 0});
                shown->blend(modes[column].blend);
                shown->alpha(alphas[row]);
                particles_.push_back(shown);
            }
        }
        fitview(scene, width, height);
    }
    void step() override {
        for (const auto& shown : particles_) shown->color(red_, green_, blue_);
        physics::stepphysics(1);
    }
    void draw() override {
        drawstripes();
        physics::drawphysics();
        for (size_t column = 0; column < modes.size(); ++column) {
            label(modes[column].name, firstcolumnx + column * columnspacing - radius,
                  stripestop - 40.0f);
        }
        for (size_t row = 0; row < alphas.size(); ++row) {
            char text[16];
            std::snprintf(text, sizeof text, "alpha %.2f", static_cast<double>(alphas[row]));
            const WindowPoint end = towindow(stripesright, firstrowy + row * rowspacing);
            platform::drawtext(text, end.x + rowlabelgap, end.y - rowlabelhalfline);
        }
    }
    std::vector<Knob> knobs() override {
        return {{.label = "red", .value = &red_, .low = 0, .high = 255},
                {.label = "green", .value = &green_, .low = 0, .high = 255},
                {.label = "blue", .value = &blue_, .low = 0, .high = 255}};
    }
    void save(physics::SnapshotWriter& snapshot, StateWriter& state) const override {
        putrecords(snapshot, state, particles_);
    }
    std::function<void()> restore(const physics::SnapshotReader& snapshot,
                                  StateReader& state) override {
        return [this, shown = takerecords<physics::Verlet>(snapshot, state, "a particle shown")] {
            particles_ = shown;
        };
    }

private:
    int32_t red_ = 255;
    int32_t green_ = 150;
    int32_t blue_ = 40;
    std::vector<std::shared_ptr<physics::Verlet>> particles_;
};

}  // namespace

std::unique_ptr<Sample> makeblendmodes() {
    return std::make_unique<BlendModesSample>();
}

}  // namespace scenes::detail
