#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

static_assert(sizeof(Color4B) == sizeof(SDL_Color));

Renderer::Renderer(SDL_Window* w, SDL_Renderer* r, SDL_Surface* target, int widthPx, int heightPx)
    : window_(w), renderer_(r), target_(target), widthPx_(widthPx), heightPx_(heightPx) {}

Renderer::~Renderer() {
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (target_)
        SDL_FreeSurface(target_);
    if (window_)
        SDL_DestroyWindow(window_);
}

std::unique_ptr<Renderer> Renderer::createOffscreen(int widthPx, int heightPx) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, widthPx, heightPx, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        logError(std::string("offscreen surface failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        logError(std::string("software renderer failed: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(nullptr, r, surface, widthPx, heightPx));
}

std::unique_ptr<Renderer> Renderer::createWindow(const std::string& title, int widthPx, int heightPx) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logError(std::string("video init failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, widthPx,
                                     heightPx, SDL_WINDOW_RESIZABLE);
    if (!w) {
        logError(std::string("window failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r)
        r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        logError(std::string("renderer failed: ") + SDL_GetError());
        SDL_DestroyWindow(w);
        return nullptr;
    }
    int pw = widthPx, ph = heightPx;
    SDL_GetRendererOutputSize(r, &pw, &ph);
    return std::unique_ptr<Renderer>(new Renderer(w, r, nullptr, pw, ph));
}

Size Renderer::designSize() const {
    return {static_cast<float>(widthPx_) / pixelsPerUnit(), kDesignHeight};
}

void Renderer::resize(int widthPx, int heightPx) {
    if (widthPx > 0 && heightPx > 0) {
        widthPx_ = widthPx;
        heightPx_ = heightPx;
    }
}

void Renderer::beginFrame(Color4B clear) {
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
    drawCalls_ = 0;
}

void Renderer::drawTriangles(SDL_Texture* texture, const Vertex* vertices, int count, BlendMode blend) {
    if (count <= 0)
        return;
    if (texture != batch_.texture || blend != batch_.blend) {
        flush();
        batch_.texture = texture;
        batch_.blend = blend;
    }
    const float k = pixelsPerUnit();
    const float h = static_cast<float>(heightPx_);
    for (int i = 0; i < count; ++i) {
        const Vertex& v = vertices[i];
        xy_.push_back(v.pos.x * k);
        xy_.push_back(h - v.pos.y * k);
        rgba_.push_back(v.color);
        uv_.push_back(v.u);
        uv_.push_back(v.v);
    }
}

void Renderer::drawQuad(SDL_Texture* texture, const Vertex quad[4], BlendMode blend) {
    const Vertex tris[6] = {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]};
    drawTriangles(texture, tris, 6, blend);
}

void Renderer::flush() {
    if (xy_.empty())
        return;
    if (batch_.texture) {
        SDL_SetTextureBlendMode(
            batch_.texture, batch_.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    } else {
        SDL_SetRenderDrawBlendMode(
            renderer_, batch_.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    }
    const int n = static_cast<int>(rgba_.size());
    SDL_RenderGeometryRaw(renderer_, batch_.texture, xy_.data(), 2 * sizeof(float),
                          reinterpret_cast<const SDL_Color*>(rgba_.data()), sizeof(SDL_Color),
                          batch_.texture ? uv_.data() : nullptr, 2 * sizeof(float), n, nullptr, 0, 0);
    ++drawCalls_;
    xy_.clear();
    rgba_.clear();
    uv_.clear();
}

void Renderer::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& c = clips_.back();
    SDL_Rect r{static_cast<int>(c.origin.x), static_cast<int>(c.origin.y), static_cast<int>(c.size.width),
               static_cast<int>(c.size.height)};
    if (r.w <= 0 || r.h <= 0)
        r = {0, 0, 0, 0};
    SDL_RenderSetClipRect(renderer_, &r);
}

void Renderer::pushClip(const Rect& designRect) {
    flush();
    const float k = pixelsPerUnit();
    // To pixels, top-left origin, rounded outwards to whole pixels.
    float x0 = std::floor(designRect.minX() * k), x1 = std::ceil(designRect.maxX() * k);
    float y0 = std::floor(heightPx_ - designRect.maxY() * k),
          y1 = std::ceil(heightPx_ - designRect.minY() * k);
    Rect px(x0, y0, x1 - x0, y1 - y0);
    if (!clips_.empty()) {
        const Rect& o = clips_.back();
        float ix0 = std::max(px.minX(), o.minX()), iy0 = std::max(px.minY(), o.minY());
        float ix1 = std::min(px.maxX(), o.maxX()), iy1 = std::min(px.maxY(), o.maxY());
        px = Rect(ix0, iy0, std::max(0.f, ix1 - ix0), std::max(0.f, iy1 - iy0));
    }
    clips_.push_back(px);
    applyClip();
}

void Renderer::popClip() {
    flush();
    if (!clips_.empty())
        clips_.pop_back();
    applyClip();
}

void Renderer::endFrame() {
    flush();
    drawCallsLast_ = drawCalls_;
    if (window_)
        SDL_RenderPresent(renderer_);
}

std::vector<std::uint8_t> Renderer::readPixels() const {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(widthPx_) * heightPx_ * 4);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), widthPx_ * 4);
    return pixels;
}

bool Renderer::screenshot(const std::string& pngPath) const {
    auto pixels = readPixels();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), widthPx_, heightPx_, 32, widthPx_ * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s)
        return false;
    bool ok = IMG_SavePNG(s, pngPath.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok)
        logError("screenshot failed: " + pngPath);
    return ok;
}

}  // namespace engine
