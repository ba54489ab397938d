#include "panel.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include <imgui.h>
#include <physics/physics.h>

#include "samples/control.h"
#include "samples/layout.h"
#include "samples/worldcounts.h"
#include "samples/worldsettings.h"

namespace samples {

namespace {

constexpr float sliderwidth = 180.0f;
constexpr float panelmargin = 8.0f;
// Where the key help's top-left corner lies on the window, and how opaque
// its backing is.
constexpr float helpleft = 8.0f;
constexpr float helptop = 60.0f;
constexpr float helpbacking = 0.75f;
const ImVec4 problemcolour(1.0f, 0.45f, 0.35f, 1.0f);
// The frame graph: its height, the steps its scale rises by (ms), the room
// it keeps above the longest frame, and the colours of its three lines.
constexpr float graphheight = 80.0f;
constexpr float graphstep = 10.0f;
constexpr float graphroom = 1.25f;
const ImVec4 framecolour(0.9f, 0.9f, 0.9f, 1.0f);
const ImVec4 stepcolour(0.4f, 0.75f, 1.0f, 1.0f);
const ImVec4 drawingcolour(1.0f, 0.6f, 0.25f, 1.0f);
// A value typed into a slider (Ctrl+click) stays within the slider's range
// too: a knob's range bounds what a rebuild can ask for.
constexpr ImGuiSliderFlags typedclamped = ImGuiSliderFlags_AlwaysClamp;

// The box of the widget just built, or none when it is scrolled out of sight.
PanelBox lastitem() {
    if (!ImGui::IsItemVisible()) return {};
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 size = ImGui::GetItemRectSize();
    return {min.x, min.y, size.x, size.y};
}

std::string boxtext(const char* name, const PanelBox& box) {
    char text[96];
    std::snprintf(text, sizeof text, "%s=%.0f,%.0f,%.0f,%.0f", name, box.x, box.y, box.width,
                  box.height);
    return text;
}

void scenelist(App& app, const FrameClock& clock) {
    const auto catalogue = scenes::catalogue();
    const std::string current(app.entry().name);
    // The panel's whole width, with no label beside it, so that every
    // scene's name shows whole.
    ImGui::SetNextItemWidth(-FLT_MIN);
    if (ImGui::BeginCombo("##scene", current.c_str())) {
        for (std::size_t i = 0; i < catalogue.size(); ++i) {
            const std::string name(catalogue[i].name);
            if (ImGui::Selectable(name.c_str(), i == app.selected())) app.select(i);
        }
        ImGui::EndCombo();
    }
    ImGui::TextWrapped("%.*s", static_cast<int>(app.entry().shows.size()),
                       app.entry().shows.data());
    // As wide running as paused, so the row never moves under the mouse.
    const float pausewidth =
        ImGui::CalcTextSize("Pause (P)").x + 2.0f * ImGui::GetStyle().FramePadding.x;
    if (ImGui::Button(app.paused() ? "Run (P)" : "Pause (P)", ImVec2(pausewidth, 0.0f))) {
        app.togglepause();
    }
    ImGui::SameLine();
    ImGui::BeginDisabled(!app.paused());
    if (ImGui::Button("Step (O)")) app.stepone();
    ImGui::EndDisabled();
    ImGui::SameLine();
    if (ImGui::Button("Restart (R)")) app.restart();
    ImGui::SameLine();
    if (ImGui::Button("Keys (H)")) app.togglehelp();
    if (ImGui::Button("Fit view (Z)")) app.fitview();
    ImGui::SameLine();
    ImGui::Text("frame %lld", static_cast<long long>(app.frames()));
    // Seen without scrolling: where the time goes is further down.
    ImGui::Text("%.0f frames per second, %.1f ms a frame", clock.framespersecond(),
                clock.framemilliseconds());
}

// What is held, and why the last save or restore did nothing.
void snapshot(App& app, PanelLayout& layout) {
    if (ImGui::Button("Save (F5)")) app.savesnapshot();
    layout.save = lastitem();
    ImGui::SameLine();
    ImGui::BeginDisabled(!app.snapshot());
    if (ImGui::Button("Restore (F9)")) app.restoresnapshot();
    layout.restore = lastitem();
    ImGui::EndDisabled();
    if (const auto& held = app.snapshot()) {
        ImGui::TextWrapped("%s, frame %lld, %zu bytes", held->snapshot.scene.c_str(),
                           static_cast<long long>(held->frame), held->snapshot.bytes.size());
    } else {
        ImGui::TextUnformatted("nothing held");
    }
    if (!app.snapshotproblem().empty()) {
        ImGui::PushStyleColor(ImGuiCol_Text, problemcolour);
        ImGui::TextWrapped("%s", app.snapshotproblem().c_str());
        ImGui::PopStyleColor();
    }
}

// A label and a radio button for each of a choice's two values.
bool radiobuttons(const Control& control, int& chosen) {
    ImGui::TextUnformatted(control.label.c_str());
    ImGui::PushID(control.label.c_str());
    bool changed = false;
    for (int value = 0; value < 2; ++value) {
        ImGui::SameLine();
        changed = ImGui::RadioButton(control.names[value].c_str(), &chosen, value) || changed;
    }
    ImGui::PopID();
    return changed;
}

// A slider's format for its value, with the control's note after it in
// brackets, taken as it is written.
std::string withnote(const char* value, const Control& control) {
    if (control.note.empty()) return value;
    std::string format = std::string(value) + " (";
    for (const char c : control.note) format += c == '%' ? std::string("%%") : std::string(1, c);
    return format + ")";
}

// A control's widget; true when the user has just let go of a changed one.
bool widget(const Control& control) {
    const char* label = control.label.c_str();
    const auto low = static_cast<float>(control.low);
    const auto high = static_cast<float>(control.high);
    switch (control.kind) {
        case ControlKind::number: {
            auto value = static_cast<float>(valueof(control));
            const std::string format = withnote(numberformat(control), control);
            if (ImGui::SliderFloat(label, &value, low, high, format.c_str(), typedclamped)) {
                setvalue(control, value);
            }
            break;
        }
        case ControlKind::whole: {
            auto value = static_cast<int>(valueof(control));
            const std::string format = withnote("%d", control);
            if (ImGui::SliderInt(label, &value, static_cast<int>(low), static_cast<int>(high),
                                 format.c_str(), typedclamped)) {
                setvalue(control, value);
            }
            break;
        }
        case ControlKind::onoff: {
            bool on = valueof(control) != 0.0;
            if (ImGui::Checkbox(label, &on)) setvalue(control, on ? 1.0 : 0.0);
            break;
        }
        case ControlKind::choice: {
            auto chosen = static_cast<int>(valueof(control));
            // A click on a radio button is its whole edit.
            if (radiobuttons(control, chosen)) {
                setvalue(control, chosen);
                return true;
            }
            return false;
        }
    }
    return ImGui::IsItemDeactivatedAfterEdit();
}

void settings(App& app, PanelLayout& layout) {
    for (const Control& shown : app.viewcontrols()) widget(shown);
    for (const Control& setting : worldsettings()) {
        widget(setting);
        if (setting.variable == &physics::substeps) {
            layout.substeps = lastitem();
            layout.substeps.width = ImGui::CalcItemWidth();  // the slider without its label
        }
        if (setting.variable == &physics::sweepsegments) layout.sweep = lastitem();
    }
}

void counts() {
    for (const std::string& line : countlines()) ImGui::TextUnformatted(line.c_str());
}

// The last few hundred frames' lengths, with their steps and their
// drawing, over one another on one scale from 0.
void framegraph(const FrameClock& clock) {
    const std::vector<FrameRecord> frames = clock.history();
    if (frames.empty()) return;
    float longest = 0.0f;
    for (const FrameRecord& frame : frames) longest = std::max(longest, frame.length);
    // A little room above the longest, so that a steady rate's line runs
    // clear of the top.
    const float top = graphstep * std::max(1.0f, std::ceil(graphroom * longest / graphstep));
    ImGui::Text("the last %zu frames, 0 to %.0f ms:", frames.size(), static_cast<double>(top));
    const struct {
        const char* name;
        float FrameRecord::*value;
        ImVec4 colour;
    } series[] = {{"frame", &FrameRecord::length, framecolour},
                  {"step", &FrameRecord::step, stepcolour},
                  {"drawing and present", &FrameRecord::drawing, drawingcolour}};
    const ImVec2 size(ImGui::GetContentRegionAvail().x, graphheight);
    const ImVec2 corner = ImGui::GetCursorPos();
    // The first draws the graph's backing; the others only their lines, over it.
    const ImVec4 clear(0.0f, 0.0f, 0.0f, 0.0f);
    for (std::size_t i = 0; i < std::size(series); ++i) {
        ImGui::SetCursorPos(corner);
        ImGui::PushID(series[i].name);
        ImGui::PushStyleColor(ImGuiCol_PlotLines, series[i].colour);
        if (i > 0) ImGui::PushStyleColor(ImGuiCol_FrameBg, clear);
        ImGui::PlotLines("##frames", &(frames[0].*series[i].value), static_cast<int>(frames.size()),
                         0, nullptr, 0.0f, top, size, sizeof(FrameRecord));
        ImGui::PopStyleColor(i > 0 ? 2 : 1);
        ImGui::PopID();
    }
    // The key: each line's name in its colour.
    for (std::size_t i = 0; i < std::size(series); ++i) {
        if (i > 0) {
            ImGui::SameLine(0.0f, 0.0f);
            ImGui::TextUnformatted(", ");
            ImGui::SameLine(0.0f, 0.0f);
        }
        ImGui::TextColored(series[i].colour, "%s", series[i].name);
    }
}

// Where the frames' time goes, averaged over the frames the frame rate
// counts: the step and its passes, then everything else, so that the parts
// add up to the frame.
void times(const FrameClock& clock) {
    const FrameParts average = clock.parts();
    ImGui::Text("averaged over the last %zu frames:", clock.framesaveraged());
    ImGui::Text("step %.2f ms", average.step);
    ImGui::Text("  particles %.2f ms", average.passes.particles);
    ImGui::Text("  constraints %.2f ms", average.passes.constraints);
    ImGui::Text("  segments %.2f ms", average.passes.segments);
    ImGui::Text("  sleep %.2f ms", average.passes.sleep);
    ImGui::Text("drawing and present %.2f ms", average.drawing);
    ImGui::Text("  the scene's passes %.2f ms", average.scenepasses);
    ImGui::Text("panel %.2f ms", average.panel);
    ImGui::Text("events and waiting %.2f ms", clock.rest());
    framegraph(clock);
}

// A knob that rebuilds the scene does so when the user lets go of it.
void knobs(App& app) {
    bool rebuild = false;
    for (const scenes::Knob& knob : app.sample().knobs()) {
        const Control made = controlof(knob);
        if (widget(made) && made.rebuilds) rebuild = true;
    }
    if (rebuild) app.restart();
}

void readings(const App& app) {
    for (const scenes::Reading& reading : app.sample().readings()) {
        ImGui::Text("%s %g", reading.label.c_str(), reading.value);
    }
}

// The key help over the scene's top-left corner, below the counts a scene
// writes there, on a backing that lets the scene show through.
void keylist(const App& app) {
    ImGui::SetNextWindowPos(ImVec2(helpleft, helptop));
    ImGui::SetNextWindowBgAlpha(helpbacking);
    const ImGuiWindowFlags overlay = ImGuiWindowFlags_NoDecoration |
                                     ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoInputs |
                                     ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoFocusOnAppearing;
    ImGui::Begin("Keys", nullptr, overlay);
    for (const std::string& line : app.helplines()) ImGui::TextUnformatted(line.c_str());
    ImGui::End();
}

// A scene other than the last frame's is shown from the top of the panel:
// the panel remembers which it showed in its own window's storage.
void opensatthetop(const App& app) {
    ImGuiStorage& storage = *ImGui::GetStateStorage();
    const ImGuiID shown = ImGui::GetID("the scene shown");
    const int selected = static_cast<int>(app.selected());
    if (storage.GetInt(shown, -1) == selected) return;
    storage.SetInt(shown, selected);
    ImGui::SetScrollY(0.0f);
}

}  // namespace

PanelLayout drawpanel(App& app, const FrameClock& clock) {
    PanelLayout layout;
    const ImGuiIO& io = ImGui::GetIO();
    // The part of the window kept for it, whole, whatever the scene: a scene
    // with many knobs scrolls the rest rather than running off the window.
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x - panelmargin, panelmargin), ImGuiCond_Always,
                            ImVec2(1.0f, 0.0f));  // its top-right corner
    ImGui::SetNextWindowSize(ImVec2(static_cast<float>(panelreserve) - 2.0f * panelmargin,
                                    io.DisplaySize.y - 2.0f * panelmargin),
                             ImGuiCond_Always);
    ImGui::Begin("Samples", nullptr, ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize);
    opensatthetop(app);
    ImGui::PushItemWidth(sliderwidth);
    scenelist(app, clock);
    if (ImGui::CollapsingHeader("Scene", ImGuiTreeNodeFlags_DefaultOpen)) {
        knobs(app);
        readings(app);
    }
    if (ImGui::CollapsingHeader("Snapshot", ImGuiTreeNodeFlags_DefaultOpen)) snapshot(app, layout);
    if (ImGui::CollapsingHeader("Settings", ImGuiTreeNodeFlags_DefaultOpen)) settings(app, layout);
    if (ImGui::CollapsingHeader("Counts", ImGuiTreeNodeFlags_DefaultOpen)) counts();
    if (ImGui::CollapsingHeader("Time", ImGuiTreeNodeFlags_DefaultOpen)) times(clock);
    ImGui::PopItemWidth();
    const ImVec2 position = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    layout.panel = {position.x, position.y, size.x, size.y};
    ImGui::End();
    if (app.helpshown()) keylist(app);
    return layout;
}

std::string panelreport(const PanelLayout& layout) {
    return boxtext("panel", layout.panel) + " " + boxtext("savebutton", layout.save) + " " +
           boxtext("restorebutton", layout.restore) + " " +
           boxtext("substepsslider", layout.substeps) + " " +
           boxtext("sweepcheckbox", layout.sweep);
}

}  // namespace samples
