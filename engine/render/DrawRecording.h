#pragma once
// The SDL calls of drawn frames, in order, as the renderer made them: lets a caller replay the
// same calls on SDL alone (the benches' raw side) or see what a frame drew.
//
//   DrawRecording rec;
//   renderer.setRecording(&rec);  /* draw a frame */  renderer.setRecording(nullptr);
//   for (const DrawCall& c : rec.calls) ...
#include <SDL.h>

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

struct DrawCall {
    enum class Kind {
        Clear,      // SDL_RenderClear in `color`
        Clip,       // SDL_RenderSetClipRect: `clip`, or none when `clipped` is false
        Copy,       // SDL_RenderCopyF of `src` to `dst`, with `color` as the texture's mods
        CopyEx,     // SDL_RenderCopyExF, the same with `angle` and `flip`
        Fill,       // SDL_RenderFillRectF of `dst` in `color`
        Triangles,  // SDL_RenderGeometry of vertices [first, first + count) of the recording
    };
    Kind kind = Kind::Clear;
    SDL_Texture* texture = nullptr;
    SDL_Rect src{};
    SDL_FRect dst{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    Color4B color;
    BlendMode blend = BlendMode::Alpha;
    SDL_Rect clip{};
    bool clipped = false;
    int first = 0;
    int count = 0;
};

struct DrawRecording {
    std::vector<DrawCall> calls;
    std::vector<SDL_Vertex> vertices;  // pixels, top-left origin

    void clear() {
        calls.clear();
        vertices.clear();
    }
};

}  // namespace engine
