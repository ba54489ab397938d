/*
 * Wraps variables as controls whose read and write closures carry a float, a whole number or a
 * bool alike as a double. The closures hold the variable by reference, so a control must not be
 * used after its variable is gone. controlof() picks the maker that suits a scene's knob. The
 * other functions work on finished controls: they show a value as text, write one within its
 * range, or save and put back a whole list.
 */
#include "samples/control.h"

#include <algorithm>
#include <cstdio>
#include <type_traits>
#include <variant>

namespace samples {

namespace {

Control made(std::string label, ControlKind kind, double low, double high, const void* variable) {
    Control control;
    control.label = std::move(label);
    control.kind = kind;
    control.low = low;
    control.high = high;
    control.variable = variable;
    return control;
}

}  // namespace

Control numberslider(std::string label, float& variable, float low, float high) {
    Control control = made(std::move(label), ControlKind::number, low, high, &variable);
    control.read = [&variable] { return double{variable}; };
    control.write = [&variable](double value) { variable = static_cast<float>(value); };
    return control;
}

Control wholeslider(std::string label, int32_t& variable, int32_t low, int32_t high) {
    Control control = made(std::move(label), ControlKind::whole, low, high, &variable);
    control.read = [&variable] { return static_cast<double>(variable); };
    // The cast cuts toward zero, so 2.9 is stored as 2.
    control.write = [&variable](double value) { variable = static_cast<int32_t>(value); };
    return control;
}

// A whole-number switch reads as the number it holds, so that a restart
// keeps a value other than 1 that a scene set.
Control onoff(std::string label, int32_t& variable) {
    Control control = wholeslider(std::move(label), variable, 0, 1);
    control.kind = ControlKind::onoff;
    return control;
}

Control onoff(std::string label, bool& variable) {
    Control control = made(std::move(label), ControlKind::onoff, 0.0, 1.0, &variable);
    control.read = [&variable] { return variable ? 1.0 : 0.0; };
    control.write = [&variable](double value) { variable = value != 0.0; };
    return control;
}

Control controlof(const scenes::Knob& knob) {
    Control control = std::visit(
        [&knob](auto* variable) {
            using Variable = std::remove_pointer_t<decltype(variable)>;
            if constexpr (std::is_same_v<Variable, float>) {
                return numberslider(knob.label, *variable, knob.low, knob.high);
            } else if constexpr (std::is_same_v<Variable, bool>) {
                return onoff(knob.label, *variable);
            } else if (knob.low == 0.0f && knob.high == 1.0f) {
                // A whole-number knob that runs from exactly 0 to 1 becomes a switch, while one
                // from 0 to 5 goes on to the slider below.
                return onoff(knob.label, *variable);
            } else {
                return wholeslider(knob.label, *variable, static_cast<int32_t>(knob.low),
                                   static_cast<int32_t>(knob.high));
            }
        },
        knob.value);
    // The makers take no such flag, so it is copied from the knob once the control exists.
    control.rebuilds = knob.rebuilds;
    return control;
}

double valueof(const Control& control) {
    return control.read();
}

const char* numberformat(const Control& control) {
    // A narrow range gets a fourth decimal: with a range of 0 to 0.1 a value shows as 0.0250, with
    // 0 to 1 as 0.250.
    return control.high - control.low < 0.5 ? "%.4f" : "%.3f";
}

namespace {

std::string bare(const Control& control) {
    const double value = valueof(control);
    switch (control.kind) {
        case ControlKind::number: {
            char text[32];
            std::snprintf(text, sizeof text, numberformat(control), value);
            return text;
        }
        case ControlKind::whole:
            return std::to_string(static_cast<int64_t>(value));
        case ControlKind::onoff:
            return value != 0.0 ? "on" : "off";
        case ControlKind::choice:
            // Any value but zero picks the second name, so a choice needs two names.
            return control.names[value != 0.0 ? 1 : 0];
    }
    // Reached only if the kind is none of the cases above, each of which returns.
    return {};
}

}  // namespace

std::string valuetext(const Control& control) {
    return control.note.empty() ? bare(control) : bare(control) + " (" + control.note + ")";
}

// Clamps before writing, so 7 on a range of 0 to 5 is stored as 5; low must not be above high.
void setvalue(const Control& control, double value) {
    control.write(std::clamp(value, control.low, control.high));
}

std::vector<double> valuesof(const std::vector<Control>& controls) {
    std::vector<double> values;
    values.reserve(controls.size());
    for (const Control& control : controls) values.push_back(valueof(control));
    return values;
}

// Pairs values with controls by position, so the values must come from the same list in the same
// order. It skips the clamp of setvalue(), so a value that a scene set outside the slider's range
// comes back unchanged.
void putback(const std::vector<Control>& controls, const std::vector<double>& values) {
    for (std::size_t i = 0; i < controls.size(); ++i) controls[i].write(values[i]);
}

}  // namespace samples
