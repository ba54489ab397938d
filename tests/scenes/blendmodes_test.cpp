// Each column of the blend modes scene is drawn with its blend mode, each row
// with its alpha, over stripes of several colours, under the modes' names.
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <platform/graphics.h>

#include "scene_world.h"

namespace {

// An oval as drawn, with the blend mode and alpha in force at the time.
struct DrawnOval {
    double x, y, bottom;
    double blend, alpha;
};

struct Frame {
    std::vector<DrawnOval> ovals;
    std::vector<platform::Call> texts;
    std::set<std::tuple<double, double, double>> colourslinedbeforeovals;
};

Frame readframe(const std::vector<platform::Call>& calls) {
    Frame frame;
    double blend = platform::alphablend;
    double alpha = 1.0;
    std::tuple<double, double, double> colour{255, 255, 255};
    for (const platform::Call& call : calls) {
        if (call.name == "setblend") blend = call.args[0];
        if (call.name == "setalpha") alpha = call.args[0];
        if (call.name == "setcolor") colour = {call.args[0], call.args[1], call.args[2]};
        if (call.name == "drawoval") {
            frame.ovals.push_back(
                {call.args[0], call.args[1], call.args[1] + call.args[3], blend, alpha});
        }
        if (call.name == "drawline" && frame.ovals.empty()) {
            frame.colourslinedbeforeovals.insert(colour);
        }
        if (call.name == "drawtext") frame.texts.push_back(call);
    }
    return frame;
}

class BlendModesScene : public SceneWorld {
protected:
    void SetUp() override {
        SceneWorld::SetUp();
        open("blend modes");
        run(1);
        drawn = readframe(window.calls());
    }

    // The ovals by their left edge, then top to bottom: the columns left to right.
    std::map<double, std::vector<DrawnOval>> columns() const {
        std::map<double, std::vector<DrawnOval>> found;
        for (const DrawnOval& oval : drawn.ovals) found[oval.x].push_back(oval);
        for (auto& [x, column] : found) {
            std::sort(column.begin(), column.end(),
                      [](const DrawnOval& a, const DrawnOval& b) { return a.y < b.y; });
        }
        return found;
    }

    Frame drawn;
};

constexpr std::array modes{platform::maskblend, platform::solidblend, platform::alphablend,
                           platform::lightblend, platform::shadeblend};
constexpr std::array names{"maskblend", "solidblend", "alphablend", "lightblend", "shadeblend"};
constexpr std::array alphas{1.0f, 0.75f, 0.5f, 0.25f};

TEST_F(BlendModesScene, EachColumnIsDrawnWithItsModeAndEachRowWithItsAlpha) {
    const auto found = columns();
    ASSERT_EQ(found.size(), modes.size());
    size_t column = 0;
    for (const auto& [x, ovals] : found) {
        ASSERT_EQ(ovals.size(), alphas.size()) << "column " << column;
        for (size_t row = 0; row < alphas.size(); ++row) {
            EXPECT_EQ(ovals[row].blend, modes[column]) << "column " << column << ", row " << row;
            EXPECT_EQ(ovals[row].alpha, alphas[row]) << "column " << column << ", row " << row;
        }
        ++column;
    }
}

TEST_F(BlendModesScene, NamesEachColumnAboveIt) {
    const auto found = columns();
    ASSERT_EQ(found.size(), names.size());
    size_t column = 0;
    for (const auto& [x, ovals] : found) {
        // The label nearest the column's left edge, among the names.
        const platform::Call* nearest = nullptr;
        for (const platform::Call& text : drawn.texts) {
            if (std::find(names.begin(), names.end(), text.text) == names.end()) continue;
            if (!nearest || std::abs(text.args[0] - x) < std::abs(nearest->args[0] - x)) {
                nearest = &text;
            }
        }
        ASSERT_NE(nearest, nullptr);
        EXPECT_EQ(nearest->text, names[column]);
        EXPECT_LT(nearest->args[1], ovals.front().y) << names[column] << " above its column";
        ++column;
    }
}

// Each row's alpha is named clear of the stripes, right of them, beside the
// row's middle, at any zoom: the text's size does not follow the zoom.
TEST_F(BlendModesScene, NamesEachRowsAlphaBesideItClearOfTheStripes) {
    for (const float zoom : {1.0f, 0.5f, 2.0f}) {
        physics::setzoom(physics::zoomx * zoom, physics::zoomy * zoom);
        run(1);
        drawn = readframe(window.calls());
        double stripesright = 0.0;
        for (const platform::Call& call : window.calls()) {
            if (call.name == "drawoval") break;
            if (call.name == "drawline")
                stripesright = std::max({stripesright, call.args[0], call.args[2]});
        }
        const std::vector<DrawnOval> firstcolumn = columns().begin()->second;
        ASSERT_EQ(firstcolumn.size(), alphas.size());
        for (std::size_t row = 0; row < alphas.size(); ++row) {
            char name[16];
            std::snprintf(name, sizeof name, "alpha %.2f", static_cast<double>(alphas[row]));
            const auto named =
                std::find_if(drawn.texts.begin(), drawn.texts.end(),
                             [&](const platform::Call& text) { return text.text == name; });
            ASSERT_NE(named, drawn.texts.end()) << name;
            EXPECT_GT(named->args[0], stripesright + 4.0) << name << " at zoom " << zoom;
            // The oval's box spans the row: the text's top lies in its upper half.
            const DrawnOval& oval = firstcolumn[row];
            const double middle = oval.y + 0.5 * (oval.bottom - oval.y);
            EXPECT_GT(named->args[1], oval.y) << name << " at zoom " << zoom;
            EXPECT_LT(named->args[1], middle) << name << " at zoom " << zoom;
        }
    }
}

TEST_F(BlendModesScene, DrawsTheParticlesOverStripesOfSeveralColours) {
    EXPECT_GE(drawn.colourslinedbeforeovals.size(), 4u);
}

}  // namespace
