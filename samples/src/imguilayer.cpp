/*
 * Joins Dear ImGui to the window through its SDL and renderer backends. The context must exist
 * before the backends start and outlast their shutdown, so the destructor undoes the constructor's
 * steps in reverse.
 */
#include "imguilayer.h"

#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

namespace samples {

ImGuiLayer::ImGuiLayer(const platform::sdl::Window& window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // the panel starts the same every time
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForSDLRenderer(window.sdlwindow());
    ImGui_ImplSDLRenderer_Init(window.sdlrenderer());
}

ImGuiLayer::~ImGuiLayer() {
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiLayer::begin() {
    // The backends go first because ImGui::NewFrame() uses the window size and the time they
    // supply.
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void ImGuiLayer::end() {
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace samples
