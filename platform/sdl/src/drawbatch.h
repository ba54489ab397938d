// The ovals and lines of a pass gathered into as few SDL draw calls as keep
// their order. Triangles take their colour and alpha from their vertices, so
// ovals start a new call only when the blend mode or the texture changes, or
// when they go from or to the layer of opaque ovals;
// points take the renderer's one draw colour, so lines start one when the
// blend mode, the colour or the alpha changes. Anything drawn past the batch
// (an image, a clear, a present, a read of the pixels) must flush it first.
#pragma once

#include <SDL.h>

#include <vector>

#include "ovallayer.h"
#include "ovalmesh.h"

namespace platform::sdl {

class DrawBatch {
public:
    explicit DrawBatch(SDL_Renderer* renderer) : renderer_(renderer), layer_(renderer) {}

    // Where to add the triangles of shapes blended by `mode`, textured by
    // `texture` when it is not null; what is pending in any other run is
    // drawn first.
    Mesh& triangles(SDL_BlendMode mode, SDL_Texture* texture = nullptr);
    // Where to paint opaque ovals (ovallayer.h), fitted to `area`, the whole
    // output, likewise; nullptr when SDL cannot make the layer.
    OvalLayer* layer(const SDL_Rect& area);
    // Where to add the pixels of lines blended by `mode` in `color`, likewise.
    std::vector<SDL_Point>& points(SDL_BlendMode mode, SDL_Color color);

    // Opaque ovals added to the current run; counted by the caller after
    // adding one, and back to 0 when the run ends: at a change of run, and at
    // every flush (an image, a clear, a present).
    int opaqueovals() const { return opaqueovals_; }
    void countopaque() { ++opaqueovals_; }
    bool inlayer() const { return run_.kind == Kind::layer; }

    // Where the layer paints its bands.
    void setbandrunner(BandRunner* runner) { layer_.setbandrunner(runner); }

    // Draws what is pending, in one SDL call if anything is, and ends the run.
    void flush();
    // The SDL draw calls made so far.
    long calls() const { return calls_; }

private:
    enum class Kind { triangles, layer, points };
    // What every shape of one SDL call shares.
    struct Run {
        Kind kind = Kind::triangles;
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        SDL_Texture* texture = nullptr;  // of triangles only
        SDL_Color color{0, 0, 0, 0};     // of points only

        bool operator==(const Run& other) const;
    };

    void begin(const Run& run);
    void drawpending();  // in one SDL call, keeping the run

    SDL_Renderer* renderer_;
    Run run_;
    Mesh mesh_;
    OvalLayer layer_;
    std::vector<SDL_Point> points_;
    int opaqueovals_ = 0;
    long calls_ = 0;
};

}  // namespace platform::sdl
