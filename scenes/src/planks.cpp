// Chain of planks: a chain that falls from the horizontal and swings, a
// wooden plank drawn along each of its links.
//
// Shows: pictures that ride on constraints (PhysicsImage), placed at each
// link's midpoint and turning as the link turns; the pictures are made by
// the program from pixels it computes.
// Built: a pivot and `planks` particles in a horizontal row, joined by rigid
// links, each link carrying the same plank picture, made to the links'
// length, with its rotation measured, so a plank starts unrotated along its
// horizontal link. The engine's picture pass places pictures unzoomed, so
// the scene draws them itself, placed and scaled by the view, and they stay
// on the chain at any zoom and pan.
// Keys: S pushes the end of the chain to the right.
// Saved: the pivot and the chain's end; the plank picture by its size
// ("plank 19x20"), from which the same pixels are made again.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <physics/physics.h>
#include <platform/graphics.h>
#include <platform/image.h>

#include "kit/catalogue.h"
#include "kit/staterecords.h"
#include "kit/worldsetup.h"
#include "scenes/bodies.h"
#include "scenes/view.h"

namespace scenes::detail {

namespace {

constexpr int keypush = 'S';

constexpr float chainlength = 400.0f;  // world units
constexpr float pinradius = 6.0f;
constexpr float plankgap = 1.0f;  // between a plank's end and a pin (pixels)
constexpr int plankheight = 20;   // pixels
constexpr int32_t chainid = 1;
constexpr Colour pincolour{120, 120, 130};

struct Rgba {
    std::uint8_t r, g, b, a;
};
constexpr Rgba wood{168, 112, 60, 255};
constexpr Rgba grain{128, 80, 40, 255};
constexpr Rgba edge{72, 44, 20, 255};
constexpr int grainspacing = 5;           // pixel rows between grain lines
constexpr float grainwave = 1.5f;         // of the grain lines, in pixels
constexpr float grainwavelength = 25.0f;  // pixels
constexpr int largestplank = 4096;        // pixels either way, as a snapshot may name

// A wooden plank: a brown board with darker wavy grain and a dark outline,
// its handle at its centre so that it sits centred on its link.
std::shared_ptr<platform::Image> plankimage(int width, int height) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool outline = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            const int wave = static_cast<int>(
                std::lround(grainwave * std::sin(2.0 * std::numbers::pi * x / grainwavelength)));
            const bool ingrain = (y + wave) % grainspacing == 0;
            const Rgba colour = outline ? edge : ingrain ? grain : wood;
            pixels.insert(pixels.end(), {colour.r, colour.g, colour.b, colour.a});
        }
    }
    auto image = std::make_shared<platform::Image>(width, height, std::move(pixels));
    image->sethandle(static_cast<float>(width) / 2, static_cast<float>(height) / 2);
    return image;
}

std::string plankkey(int width, int height) {
    return "plank " + std::to_string(width) + "x" + std::to_string(height);
}

// The engine's picture pass (drawphysicsimages) with the view's zoom: each
// picture at its link's midpoint in the window, scaled by the zoom. Leaves
// the default drawing state, as the engine's passes do.
void drawzoomedpictures() {
    for (const std::shared_ptr<physics::PhysicsImage>& listed : physics::imagelist) {
        if (!listed || !listed->image || !listed->c) continue;
        const physics::PhysicsImage& picture = *listed;
        const physics::Constraint& c = *picture.c;
        if (!c.v1 || !c.v2) continue;
        platform::setcolor(picture.r, picture.g, picture.b);
        platform::setalpha(picture.alph);
        platform::setblend(picture.blendmode);
        platform::setscale(picture.sclx * physics::zoomx, picture.scly * physics::zoomy);
        platform::setrotation(-(physics::constraintangle(c) - picture.rotationoffset));
        const WindowPoint middle = towindow((c.v1->X + c.v2->X) / 2, (c.v1->Y + c.v2->Y) / 2);
        platform::drawimage(*picture.image, middle.x, middle.y, 0);
    }
    platform::setrotation(0.0f);
    platform::setscale(1.0f, 1.0f);
    platform::setcolor(255, 255, 255);
    platform::setalpha(1.0f);
    platform::setblend(platform::alphablend);
}

// The plank a key of plankkey names, made afresh; null for any other key.
std::shared_ptr<platform::Image> plankfromkey(const std::string& key) {
    int width = 0;
    int height = 0;
    if (std::sscanf(key.c_str(), "plank %dx%d", &width, &height) != 2) return nullptr;
    // Only the key plankkey writes: no sign, no leading zero, nothing after.
    if (key != plankkey(width, height)) return nullptr;
    if (width < 1 || height < 1 || width > largestplank || height > largestplank) return nullptr;
    return plankimage(width, height);
}

class PlanksSample : public Sample {
public:
    void build(int32_t width, int32_t height) override {
        setdynamics();
        // Room for the chain to swing through a half circle below its pivot.
        const Box scene{-chainlength, 0, chainlength, chainlength};
        setworld(scene.left, scene.top, scene.right, scene.bottom);
        const float linklength = chainlength / planks_;
        // The pins show between the planks.
        hangchain(linklength, plankimage(static_cast<int>(linklength - 2 * (pinradius + plankgap)),
                                         plankheight));
        fitview(scene, width, height);
    }
    void keys(Input& input) override {
        for (int hit = input.hits(keypush); hit > 0; --hit) end_->addvelocity(push_, 0);
    }
    void draw() override {
        physics::drawconstraints();
        physics::drawverlets();
        physics::drawpolysegs();
        drawzoomedpictures();
    }
    std::vector<Knob> knobs() override {
        return {{.label = "planks", .value = &planks_, .low = 2, .high = 12, .rebuilds = true},
                {.label = "push (units per step)", .value = &push_, .low = 1, .high = 20}};
    }
    std::vector<KeyUse> keyuses() const override {
        return {{keypush, "push the end of the chain to the right"}};
    }
    std::vector<Reading> readings() const override {
        if (!end_) return {};  // not built yet
        // How far the chain's end has swung from straight below the pivot.
        const double swing =
            std::atan2(end_->X - pivot_->X, end_->Y - pivot_->Y) * 180.0 / std::numbers::pi;
        return {{"planks", static_cast<double>(physics::imagelist.size())},
                {"swing (degrees)", swing}};
    }
    physics::SnapshotHooks hooks() const override {
        physics::SnapshotHooks hooks;
        hooks.imagekey = [](const std::shared_ptr<platform::Image>& image) {
            return plankkey(image->width(), image->height());
        };
        hooks.imagefromkey = plankfromkey;
        return hooks;
    }
    void save(physics::SnapshotWriter& snapshot, StateWriter& state) const override {
        state.put(snapshot.reference(pivot_));
        state.put(snapshot.reference(end_));
    }
    std::function<void()> restore(const physics::SnapshotReader& snapshot,
                                  StateReader& state) override {
        auto pivot = takerecord<physics::Verlet>(snapshot, state, "the chain's pivot");
        auto end = takerecord<physics::Verlet>(snapshot, state, "the chain's end");
        return [this, pivot, end] {
            pivot_ = pivot;
            end_ = end;
        };
    }

private:
    void hangchain(float linklength, const std::shared_ptr<platform::Image>& plank) {
        pivot_ = particle({.x = 0, .y = 0, .radius = pinradius, .id = chainid, .active = 0});
        std::shared_ptr<physics::Verlet> previous = pivot_;
        for (int32_t i = 1; i <= planks_; ++i) {
            auto pin = particle({.x = i * linklength, .y = 0, .radius = pinradius, .id = chainid});
            paint(*pin, pincolour);
            picture(link(previous, pin), plank);
            previous = pin;
        }
        end_ = previous;
    }

    int32_t planks_ = 7;
    float push_ = 6.0f;
    std::shared_ptr<physics::Verlet> pivot_;
    std::shared_ptr<physics::Verlet> end_;
};

}  // namespace

std::unique_ptr<Sample> makeplanks() {
    return std::make_unique<PlanksSample>();
}

}  // namespace scenes::detail
