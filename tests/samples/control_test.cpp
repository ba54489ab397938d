// How every kind of control is read and set, the same for a scene's knob
// and a world setting, on either panel.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <physics/physics.h>
#include <samples/control.h>
#include <scenes/sample.h>

namespace {

using samples::Control;
using samples::ControlKind;

// A panel hands over `given`; the control then reads `read`.
struct Handover {
    double given;
    double read;
};

TEST(Control, APanelsValueIsHeldToTheRangeAndReadAsItsKindHoldsIt) {
    float number = 0.25f;
    int32_t whole = 3;
    int32_t switched = 0;
    bool on = false;
    physics::Solver solver = physics::Solver::sequential;
    struct Case {
        Control control;
        double first;  // read before anything is handed over
        std::vector<Handover> handovers;
    };
    const std::vector<Case> cases{
        {samples::numberslider("number", number, -0.5f, 0.5f),
         0.25,
         {{0.125, 0.125}, {2.0, 0.5}, {-7.0, -0.5}}},
        {samples::wholeslider("whole", whole, 1, 16), 3, {{9.0, 9.0}, {40.0, 16.0}, {-3.0, 1.0}}},
        {samples::onoff("switch", switched), 0, {{1.0, 1.0}, {5.0, 1.0}, {0.0, 0.0}}},
        {samples::onoff("truth", on), 0, {{1.0, 1.0}, {0.0, 0.0}}},
        {samples::choice("solver", solver, {physics::Solver::sequential, "sequential"},
                         {physics::Solver::parallel, "parallel"}),
         0,
         {{1.0, 1.0}, {0.0, 0.0}, {3.0, 1.0}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(samples::valueof(c.control), c.first) << c.control.label;
        for (const Handover& handover : c.handovers) {
            samples::setvalue(c.control, handover.given);
            EXPECT_EQ(samples::valueof(c.control), handover.read)
                << c.control.label << " given " << handover.given;
        }
    }
    EXPECT_EQ(number, -0.5f);
    EXPECT_EQ(whole, 1);
    EXPECT_EQ(solver, physics::Solver::parallel);
}

// What the panels write beside a control: a narrow range to four places, a
// wider one to three, whole numbers whole, outside the range too, as a scene
// may set them; a switch on for any value but 0; a choice its name.
TEST(Control, TheValueInWordsIsWrittenAsItsKindShowsIt) {
    float narrow = 0.0125f;
    float wide = -0.25f;
    int32_t whole = 80;
    int32_t switched = 2;
    physics::Solver solver = physics::Solver::parallel;
    struct Case {
        Control control;
        std::string text;
    };
    const std::vector<Case> cases{
        {samples::numberslider("narrow", narrow, 0.0f, 0.1f), "0.0125"},
        {samples::numberslider("wide", wide, -0.5f, 0.5f), "-0.250"},
        {samples::wholeslider("whole", whole, 1, 50), "80"},
        {samples::onoff("switch", switched), "on"},
        {samples::choice("solver", solver, {physics::Solver::sequential, "sequential"},
                         {physics::Solver::parallel, "parallel"}),
         "parallel"},
    };
    for (const Case& c : cases) EXPECT_EQ(samples::valuetext(c.control), c.text) << c.control.label;
    switched = 0;
    EXPECT_EQ(samples::valuetext(cases[3].control), "off");
}

// A restart puts back what a scene set, outside the panel's range too.
TEST(Control, PuttingBackKeepsValuesOutsideTheRange) {
    int32_t iterations = 80;
    int32_t separate = 2;
    const std::vector<Control> controls{samples::wholeslider("iterations", iterations, 1, 50),
                                        samples::onoff("separate", separate)};
    const std::vector<double> kept = samples::valuesof(controls);
    iterations = 20;
    separate = 0;
    samples::putback(controls, kept);
    EXPECT_EQ(iterations, 80);
    EXPECT_EQ(separate, 2);
}

TEST(Control, AScenesKnobIsTheControlOfItsKind) {
    float number = 0.0f;
    int32_t whole = 0;
    bool on = false;
    struct Case {
        scenes::Knob knob;
        ControlKind kind;
    };
    const std::vector<Case> cases{
        {{"number", &number, 0.0f, 1.0f, true}, ControlKind::number},
        {{"truth", &on}, ControlKind::onoff},
        {{"whole switch", &whole, 0.0f, 1.0f}, ControlKind::onoff},
        {{"whole", &whole, 0.0f, 10.0f, true}, ControlKind::whole},
    };
    for (const Case& c : cases) {
        const Control control = samples::controlof(c.knob);
        EXPECT_EQ(control.kind, c.kind) << c.knob.label;
        EXPECT_EQ(control.label, c.knob.label);
        EXPECT_EQ(control.low, c.knob.low) << c.knob.label;
        EXPECT_EQ(control.high, c.knob.high) << c.knob.label;
        EXPECT_EQ(control.rebuilds, c.knob.rebuilds) << c.knob.label;
        samples::setvalue(control, 1.0);
    }
    EXPECT_EQ(number, 1.0f);
    EXPECT_TRUE(on);
    EXPECT_EQ(whole, 1);
}

}  // namespace
