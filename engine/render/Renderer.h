#pragma once
// Draws through SDL's renderer, to a window or to an offscreen surface. Callers work in design
// units (origin bottom left, height 768); the renderer maps them to pixels. A rectangle of a
// texture whose transform is a turn, a scale and a mirror goes to SDL as one copy (SDL batches
// them itself); only other shapes become textured triangles, batched by texture and blend.
//
//   auto r = Renderer::createOffscreen(1024, 768);
//   r->beginFrame({0, 0, 0, 255}); /* nodes draw */ r->endFrame();
//   r->screenshot("frame.png");
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Module.h"
#include "engine/render/Types.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct DrawRecording;

// None copies without blending: what the renderer uses for a picture with no transparent pixel
// at full opacity, where blending would give the same pixels more slowly.
enum class BlendMode { Alpha, Additive, None };

struct Vertex {
    Vec2 pos;  // design units
    Color4B color;
    float u = 0, v = 0;
};

class Renderer : public Module<Renderer> {
public:
    static constexpr float kDesignHeight = 768;

    static std::unique_ptr<Renderer> createOffscreen(int widthPx, int heightPx);
    static std::unique_ptr<Renderer> createWindow(const std::string& title, int widthPx, int heightPx);
    static std::unique_ptr<Renderer> createDefault() { return createOffscreen(1024, 768); }
    ~Renderer();

    [[nodiscard]] SDL_Renderer* sdl() const { return renderer_; }
    [[nodiscard]] SDL_Window* window() const { return window_; }
    [[nodiscard]] bool isOffscreen() const { return window_ == nullptr; }
    // The SDL pixel format drawn into.
    [[nodiscard]] std::uint32_t pixelFormat() const;
    [[nodiscard]] int pixelWidth() const { return widthPx_; }
    [[nodiscard]] int pixelHeight() const { return heightPx_; }
    // The design height is fixed; the design width follows the aspect of the target.
    [[nodiscard]] Size designSize() const;
    [[nodiscard]] float pixelsPerUnit() const { return heightPx_ / kDesignHeight; }
    // The window changed size: keep drawing at its new size.
    void resize(int widthPx, int heightPx);

    void beginFrame(Color4B clear);
    // Triangles in design units; texture may be null for flat colour.
    void drawTriangles(SDL_Texture* texture, const Vertex* vertices, int count,
                       BlendMode blend = BlendMode::Alpha);
    void drawQuad(SDL_Texture* texture, const Vertex quad[4], BlendMode blend = BlendMode::Alpha);
    // The rectangle `src` of a texture (pixels, top-left origin) over the node-space rectangle
    // `local`, tinted by `color`; texture null fills the rectangle with the colour. `opaque` says
    // that every pixel of `src` is fully opaque (Texture::opacity).
    void drawImage(SDL_Texture* texture, const Rect& src, const Affine& world, const Rect& local,
                   Color4B color, BlendMode blend = BlendMode::Alpha, bool flipX = false, bool flipY = false,
                   bool opaque = false);
    // Clip rectangles in design units, nested by intersection.
    void pushClip(const Rect& designRect);
    void popClip();
    void endFrame();  // flushes; presents a window

    [[nodiscard]] std::vector<std::uint8_t> readPixels() const;  // RGBA rows, top first
    bool screenshot(const std::string& pngPath) const;
    [[nodiscard]] int drawCallsLastFrame() const { return drawCallsLast_; }
    // Every SDL call of the frames that follow goes into `recording` too (each frame starts it
    // afresh); null stops it. The recording stays the caller's.
    void setRecording(DrawRecording* recording) { recording_ = recording; }

private:
    Renderer(SDL_Window* w, SDL_Renderer* r, SDL_Surface* target, int widthPx, int heightPx);
    void flush();
    void applyClip();
    // False when the pixel-space box lies wholly outside the target or the clip.
    [[nodiscard]] bool onTarget(float x0, float y0, float x1, float y1) const;
    void drawImageAsQuad(SDL_Texture* texture, const Rect& src, const Affine& world, const Rect& local,
                         Color4B color, BlendMode blend, bool flipX, bool flipY);
    // An opaque rectangle shaded from top to bottom as a copy of a one-pixel-wide texture, where
    // that gives the pixels of its two triangles; false when it does not.
    bool drawGradientAsCopy(const Vertex quad[4], BlendMode blend);
    SDL_Texture* gradientTexture(Color4B top, Color4B bottom, int height);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Surface* target_;
    bool software_ = false;
    int widthPx_;
    int heightPx_;

    struct Batch {
        SDL_Texture* texture = nullptr;
        BlendMode blend = BlendMode::Alpha;
    } batch_;
    std::vector<float> xy_;
    std::vector<Color4B> rgba_;  // same layout as SDL_Color
    std::vector<float> uv_;
    std::vector<Rect> clips_;  // in pixels, top-left origin
    struct Gradient {
        Color4B top, bottom;
        int height = 0;
        SDL_Texture* texture = nullptr;  // owned
    };
    std::vector<Gradient> gradients_;  // the most recently drawn last
    int drawCalls_ = 0;
    int drawCallsLast_ = 0;
    DrawRecording* recording_ = nullptr;
};

}  // namespace engine
