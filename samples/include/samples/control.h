// One control of the panels, a scene's knob or a world setting, and how
// every kind of control is read and set. The window's panel and the page's
// only turn a kind into their own widget; what a value means is decided here.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <scenes/sample.h>

namespace samples {

enum class ControlKind {
    number,  // a slider of floats
    whole,   // a slider of whole numbers
    onoff,   // a switch: 0 is off, any other value on
    choice,  // one of two named values: 0 the first, 1 the second
};

// A control's value goes through a double, which holds every float and
// every int32_t exactly: the panels and the restart treat all kinds alike.
struct Control {
    std::string label;
    ControlKind kind = ControlKind::number;
    double low = 0.0;  // a switch's and a choice's range is 0 to 1
    double high = 1.0;
    std::array<std::string, 2> names;  // a choice's two values, as shown
    bool rebuilds = false;             // the scene must be built again to take it up
    std::string note;                  // what the value comes to, shown beside it when set
    const void* variable = nullptr;    // what it sets, so that a panel can find it
    std::function<double()> read;
    std::function<void(double)> write;
};

Control numberslider(std::string label, float& variable, float low, float high);
Control wholeslider(std::string label, int32_t& variable, int32_t low, int32_t high);
Control onoff(std::string label, int32_t& variable);
Control onoff(std::string label, bool& variable);

// A setting of two named values, `first` shown as 0 and `second` as 1.
template <class Value>
Control choice(std::string label, Value& variable, std::pair<Value, std::string> first,
               std::pair<Value, std::string> second) {
    Control control;
    control.label = std::move(label);
    control.kind = ControlKind::choice;
    control.names = {std::move(first.second), std::move(second.second)};
    control.variable = &variable;
    control.read = [&variable, one = second.first] { return variable == one ? 1.0 : 0.0; };
    control.write = [&variable, zero = first.first, one = second.first](double value) {
        variable = value != 0.0 ? one : zero;
    };
    return control;
}

// A scene's knob as a control: a whole-number knob from 0 to 1 is a switch.
Control controlof(const scenes::Knob& knob);

// The value a panel shows.
double valueof(const Control& control);
// How a number slider writes its value: a narrow range to a digit more, so
// that each step of it shows.
const char* numberformat(const Control& control);
// The value in words as the panels show it: a number in its slider's
// format, a whole number whole, a switch "on" or "off", a choice its name;
// with what it comes to after it, when the control notes that.
std::string valuetext(const Control& control);
// Sets the value a panel hands over, held to the control's range.
void setvalue(const Control& control, double value);

// Every control's value, in order, and putting such values back as they
// were, outside the ranges too: a restart keeps the panel as it stands.
std::vector<double> valuesof(const std::vector<Control>& controls);
void putback(const std::vector<Control>& controls, const std::vector<double>& values);

}  // namespace samples
