#include "drawbatch.h"

namespace platform::sdl {

bool DrawBatch::Run::operator==(const Run& other) const {
    return kind == other.kind && mode == other.mode && texture == other.texture &&
           color.r == other.color.r && color.g == other.color.g && color.b == other.color.b &&
           color.a == other.color.a;
}

Mesh& DrawBatch::triangles(SDL_BlendMode mode, SDL_Texture* texture) {
    begin({Kind::triangles, mode, texture, {0, 0, 0, 0}});
    return mesh_;
}

OvalLayer* DrawBatch::layer(const SDL_Rect& area) {
    begin({Kind::layer, SDL_BLENDMODE_BLEND, nullptr, {0, 0, 0, 0}});
    return layer_.fit(area) ? &layer_ : nullptr;
}

std::vector<SDL_Point>& DrawBatch::points(SDL_BlendMode mode, SDL_Color color) {
    begin({Kind::points, mode, nullptr, color});
    return points_;
}

void DrawBatch::begin(const Run& run) {
    if (run == run_) return;
    flush();
    run_ = run;
}

void DrawBatch::flush() {
    drawpending();
    // The run ends, drawn or not: what comes next (a frame after its clear,
    // shapes after an image) starts a run of its own, no opaque oval counted.
    run_ = Run{};
    opaqueovals_ = 0;
}

void DrawBatch::drawpending() {
    if (mesh_.indices.empty() && points_.empty() && layer_.empty()) return;
    // Geometry without a texture blends by the renderer's draw blend mode,
    // with one by the texture's.
    SDL_SetRenderDrawBlendMode(renderer_, run_.mode);
    if (run_.texture) SDL_SetTextureBlendMode(run_.texture, run_.mode);
    if (run_.kind == Kind::layer) {
        if (!layer_.draw()) return;  // every oval outside the output
    } else if (run_.kind == Kind::triangles) {
        SDL_RenderGeometry(renderer_, run_.texture, mesh_.vertices.data(),
                           static_cast<int>(mesh_.vertices.size()), mesh_.indices.data(),
                           static_cast<int>(mesh_.indices.size()));
    } else {
        SDL_SetRenderDrawColor(renderer_, run_.color.r, run_.color.g, run_.color.b, run_.color.a);
        SDL_RenderDrawPoints(renderer_, points_.data(), static_cast<int>(points_.size()));
    }
    ++calls_;
    // Cleared, not freed: the next frame fills them again.
    mesh_.vertices.clear();
    mesh_.indices.clear();
    points_.clear();
}

}  // namespace platform::sdl
