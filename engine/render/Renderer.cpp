#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/render/DrawRecording.h"

namespace engine {

static_assert(sizeof(Color4B) == sizeof(SDL_Color));

namespace {

SDL_BlendMode sdlBlend(BlendMode b) {
    switch (b) {
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::None:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Alpha:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

// Gradient textures kept for reuse: a screen has one or two.
constexpr std::size_t kGradientsKept = 8;

// How far from square or level a rectangle may be and still go to SDL as a copy: the float noise
// of a turned or scaled parent, far below a pixel on any screen.
constexpr float kSquareEps = 1e-4f;

// The first pixel edge at or after x whose pixel centre is covered: the rule triangles follow,
// so that a copy covers exactly the pixels its two triangles would.
float pixelEdge(float x) {
    return std::ceil(x - 0.5f);
}

float wholeIfNear(float v) {
    const float r = std::round(v);
    return std::fabs(v - r) < 1e-3f ? r : v;
}

}  // namespace

Renderer::Renderer(SDL_Window* w, SDL_Renderer* r, SDL_Surface* target, int widthPx, int heightPx)
    : window_(w), renderer_(r), target_(target), widthPx_(widthPx), heightPx_(heightPx) {}

Renderer::~Renderer() {
    for (const Gradient& g : gradients_)
        SDL_DestroyTexture(g.texture);
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (target_)
        SDL_FreeSurface(target_);
    if (window_)
        SDL_DestroyWindow(window_);
}

std::unique_ptr<Renderer> Renderer::createOffscreen(int widthPx, int heightPx) {
    // RGBA, although SDL blends onto a window's ARGB faster: its mirrored and turned copies pass
    // through an ARGB scratch picture, whose blend onto ARGB rounds otherwise, and the frames
    // drawn here are the ones the tests and screenshots hold.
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
    auto renderer = std::unique_ptr<Renderer>(new Renderer(nullptr, r, surface, widthPx, heightPx));
    renderer->software_ = true;
    return renderer;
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
    // Says which of SDL's renderers draws: the window tests check that each one is the one asked for.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) == 0)
        logInfo(std::string("renderer: ") + info.name);
    int pw = widthPx, ph = heightPx;
    SDL_GetRendererOutputSize(r, &pw, &ph);
    auto renderer = std::unique_ptr<Renderer>(new Renderer(w, r, nullptr, pw, ph));
    renderer->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return renderer;
}

Size Renderer::designSize() const {
    return {static_cast<float>(widthPx_) / pixelsPerUnit(), kDesignHeight};
}

std::uint32_t Renderer::pixelFormat() const {
    return target_ ? target_->format->format : SDL_GetWindowPixelFormat(window_);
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
    if (recording_) {
        recording_->clear();
        recording_->calls.push_back({.kind = DrawCall::Kind::Clip});
        recording_->calls.push_back({.kind = DrawCall::Kind::Clear, .color = clear});
    }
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
    if (!texture && drawGradientAsCopy(quad, blend))
        return;
    const Vertex tris[6] = {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]};
    drawTriangles(texture, tris, 6, blend);
}

bool Renderer::onTarget(float x0, float y0, float x1, float y1) const {
    const Rect area = clips_.empty() ? Rect(0, 0, static_cast<float>(widthPx_), static_cast<float>(heightPx_))
                                     : clips_.back();
    return x1 > area.minX() && x0 < area.maxX() && y1 > area.minY() && y0 < area.maxY();
}

void Renderer::drawImage(SDL_Texture* texture, const Rect& src, const Affine& world, const Rect& local,
                         Color4B color, BlendMode blend, bool flipX, bool flipY, bool opaque) {
    if (color.a == 0 || local.size.width <= 0 || local.size.height <= 0)
        return;
    const float k = pixelsPerUnit(), h = static_cast<float>(heightPx_);
    const auto toPixels = [&](float x, float y) {
        const Vec2 p = world.apply({x, y});
        return Vec2(p.x * k, h - p.y * k);
    };
    // Where the image's top-left, top-right and bottom-left corners land, in pixels (y down).
    const float left = flipX ? local.maxX() : local.minX(), right = flipX ? local.minX() : local.maxX();
    const float top = flipY ? local.minY() : local.maxY(), bottom = flipY ? local.maxY() : local.minY();
    const Vec2 tl = toPixels(left, top);
    const Vec2 across = toPixels(right, top) - tl, down = toPixels(left, bottom) - tl;
    const float w = across.length(), ht = down.length();
    if (w <= 0 || ht <= 0)
        return;
    // Skewed (a turned parent of a squashed child): only triangles draw that.
    if (std::fabs(across.x * down.x + across.y * down.y) > kSquareEps * w * ht) {
        drawImageAsQuad(texture, src, world, local, color, blend, flipX, flipY);
        return;
    }
    // Straight from its local corner, so that two images sharing an edge snap it alike.
    const Vec2 br = toPixels(right, bottom);
    const Vec2 c = (tl + br) * 0.5f;
    const float ex = (std::fabs(across.x) + std::fabs(down.x)) / 2,
                ey = (std::fabs(across.y) + std::fabs(down.y)) / 2;
    if (!onTarget(c.x - ex, c.y - ey, c.x + ex, c.y + ey))
        return;

    // The turn, and a mirror when the corners run the other way round.
    int flip = SDL_FLIP_NONE;
    float angle = std::atan2(across.y, across.x);
    if (across.x * down.y - across.y * down.x < 0) {
        flip = SDL_FLIP_HORIZONTAL;
        angle = std::atan2(-down.x, down.y);
    }
    const float sn = std::sin(angle), cs = std::cos(angle);
    const bool level = std::fabs(sn) <= kSquareEps;
    if (level && cs < 0)
        flip ^= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;  // half a turn is both mirrors

    SDL_FRect dst;
    if (level) {
        const float x0 = pixelEdge(std::min(tl.x, br.x)), x1 = pixelEdge(std::max(tl.x, br.x));
        const float y0 = pixelEdge(std::min(tl.y, br.y)), y1 = pixelEdge(std::max(tl.y, br.y));
        if (x1 <= x0 || y1 <= y0)
            return;
        dst = {x0, y0, x1 - x0, y1 - y0};
    } else {
        // A size a hair off whole pixels (float noise of the turn) would make SDL scale the image
        // before turning it.
        const float sw = wholeIfNear(w), sh = wholeIfNear(ht);
        dst = {c.x - sw / 2, c.y - sh / 2, sw, sh};
    }

    flush();
    if (!texture) {
        if (!level) {
            drawImageAsQuad(nullptr, src, world, local, color, blend, flipX, flipY);
            return;
        }
        // Blending at full alpha gives the colour itself.
        if (color.a == 255 && blend == BlendMode::Alpha)
            blend = BlendMode::None;
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(blend));
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer_, &dst);
        ++drawCalls_;
        if (recording_)
            recording_->calls.push_back(
                {.kind = DrawCall::Kind::Fill, .dst = dst, .color = color, .blend = blend});
        return;
    }
    const int sx0 = static_cast<int>(std::lround(src.minX())),
              sy0 = static_cast<int>(std::lround(src.minY()));
    const SDL_Rect from{sx0, sy0, static_cast<int>(std::lround(src.maxX())) - sx0,
                        static_cast<int>(std::lround(src.maxY())) - sy0};
    if (from.w <= 0 || from.h <= 0)
        return;
    const bool plain = level && flip == SDL_FLIP_NONE;
    // Blending an opaque picture at full opacity gives the pixels it replaces: copy it instead,
    // which SDL's software renderer does many times faster. Not when turned or mirrored: SDL
    // turns into a scratch picture whose corners are transparent.
    if (opaque && plain && color.a == 255 && blend == BlendMode::Alpha)
        blend = BlendMode::None;
    // The mods belong to the texture, which other nodes share: set them for each draw.
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_SetTextureBlendMode(texture, sdlBlend(blend));
    const double degrees = level ? 0.0 : angle * 180 / std::numbers::pi;
    if (plain)
        SDL_RenderCopyF(renderer_, texture, &from, &dst);
    else
        SDL_RenderCopyExF(renderer_, texture, &from, &dst, degrees, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    ++drawCalls_;
    if (recording_)
        recording_->calls.push_back({.kind = plain ? DrawCall::Kind::Copy : DrawCall::Kind::CopyEx,
                                     .texture = texture,
                                     .src = from,
                                     .dst = dst,
                                     .angle = degrees,
                                     .flip = static_cast<SDL_RendererFlip>(flip),
                                     .color = color,
                                     .blend = blend});
}

void Renderer::drawImageAsQuad(SDL_Texture* texture, const Rect& src, const Affine& world, const Rect& local,
                               Color4B color, BlendMode blend, bool flipX, bool flipY) {
    int tw = 1, th = 1;
    if (texture)
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    float u0 = src.minX() / tw, u1 = src.maxX() / tw;
    float v0 = src.minY() / th, v1 = src.maxY() / th;  // v0 is the top row
    if (flipX)
        std::swap(u0, u1);
    if (flipY)
        std::swap(v0, v1);
    const Vertex quad[4] = {
        {world.apply({local.minX(), local.minY()}), color, u0, v1},
        {world.apply({local.maxX(), local.minY()}), color, u1, v1},
        {world.apply({local.maxX(), local.maxY()}), color, u1, v0},
        {world.apply({local.minX(), local.maxY()}), color, u0, v0},
    };
    drawQuad(texture, quad, blend);
}

bool Renderer::drawGradientAsCopy(const Vertex quad[4], BlendMode blend) {
    if (!software_ || blend != BlendMode::Alpha)
        return false;
    // SDL's software renderer puts each corner on the pixel grid by truncation, then shades
    // each pixel centre by its weights, truncated. Between two level edges of one colour each,
    // a row's colour depends on its row alone: exactly what a one-pixel-wide column copies.
    const float k = pixelsPerUnit(), h = static_cast<float>(heightPx_);
    int x[4], y[4];
    for (int i = 0; i < 4; ++i) {
        if (quad[i].color.a != 255)
            return false;
        x[i] = static_cast<int>(quad[i].pos.x * k);
        y[i] = static_cast<int>(h - quad[i].pos.y * k);
    }
    const bool rectangle = y[0] == y[1] && y[2] == y[3] && x[0] == x[3] && x[1] == x[2];
    if (!rectangle || x[0] == x[1] || y[0] == y[2] || quad[0].color != quad[1].color ||
        quad[2].color != quad[3].color)
        return false;
    const bool firstOnTop = y[0] < y[2];
    const Color4B top = firstOnTop ? quad[0].color : quad[2].color;
    const Color4B bottom = firstOnTop ? quad[2].color : quad[0].color;
    const int x0 = std::min(x[0], x[1]), y0 = std::min(y[0], y[2]);
    const SDL_FRect dst{static_cast<float>(x0), static_cast<float>(y0),
                        static_cast<float>(std::abs(x[1] - x[0])), static_cast<float>(std::abs(y[2] - y[0]))};
    if (!onTarget(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h))
        return true;
    SDL_Texture* texture = gradientTexture(top, bottom, static_cast<int>(dst.h));
    if (!texture)
        return false;
    flush();
    const SDL_Rect from{0, 0, 1, static_cast<int>(dst.h)};
    SDL_RenderCopyF(renderer_, texture, &from, &dst);
    ++drawCalls_;
    if (recording_)
        recording_->calls.push_back({.kind = DrawCall::Kind::Copy,
                                     .texture = texture,
                                     .src = from,
                                     .dst = dst,
                                     .color = {255, 255, 255, 255},
                                     .blend = BlendMode::None});
    return true;
}

SDL_Texture* Renderer::gradientTexture(Color4B top, Color4B bottom, int height) {
    const auto same = [&](const Gradient& g) {
        return g.top == top && g.bottom == bottom && g.height == height;
    };
    if (auto it = std::find_if(gradients_.begin(), gradients_.end(), same); it != gradients_.end()) {
        std::rotate(it, it + 1, gradients_.end());
        return gradients_.back().texture;
    }
    // Row r's centre lies (2r + 1) / 2h of the way down: the weights SDL gives its corners.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(height) * 4);
    const auto shade = [&](std::uint8_t t, std::uint8_t b, int r) {
        const std::int64_t down = 2 * r + 1, up = 2 * static_cast<std::int64_t>(height) - down;
        return static_cast<std::uint8_t>((down * b + up * t) / (2 * static_cast<std::int64_t>(height)));
    };
    for (int r = 0; r < height; ++r) {
        std::uint8_t* p = &rgba[static_cast<std::size_t>(r) * 4];
        p[0] = shade(top.r, bottom.r, r);
        p[1] = shade(top.g, bottom.g, r);
        p[2] = shade(top.b, bottom.b, r);
        p[3] = 255;
    }
    const Uint32 format = pixelFormat();
    SDL_Texture* texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, 1, height);
    if (!texture)
        return nullptr;
    std::vector<std::uint8_t> pixels(rgba.size());
    if (SDL_ConvertPixels(1, height, SDL_PIXELFORMAT_RGBA32, rgba.data(), 4, format, pixels.data(), 4) != 0 ||
        SDL_UpdateTexture(texture, nullptr, pixels.data(), 4) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    if (gradients_.size() >= kGradientsKept) {
        SDL_DestroyTexture(gradients_.front().texture);
        gradients_.erase(gradients_.begin());
    }
    gradients_.push_back({top, bottom, height, texture});
    return texture;
}

void Renderer::flush() {
    if (xy_.empty())
        return;
    if (batch_.texture) {
        // Vertex colours tint triangles; the texture's own mods are left from its last copy.
        SDL_SetTextureColorMod(batch_.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(batch_.texture, 255);
        SDL_SetTextureBlendMode(batch_.texture, sdlBlend(batch_.blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(batch_.blend));
    }
    const int n = static_cast<int>(rgba_.size());
    SDL_RenderGeometryRaw(renderer_, batch_.texture, xy_.data(), 2 * sizeof(float),
                          reinterpret_cast<const SDL_Color*>(rgba_.data()), sizeof(SDL_Color),
                          batch_.texture ? uv_.data() : nullptr, 2 * sizeof(float), n, nullptr, 0, 0);
    ++drawCalls_;
    if (recording_) {
        auto& rec = *recording_;
        rec.calls.push_back({.kind = DrawCall::Kind::Triangles,
                             .texture = batch_.texture,
                             .blend = batch_.blend,
                             .first = static_cast<int>(rec.vertices.size()),
                             .count = n});
        for (int i = 0; i < n; ++i) {
            const Color4B c = rgba_[i];
            rec.vertices.push_back(
                {{xy_[2 * i], xy_[2 * i + 1]}, {c.r, c.g, c.b, c.a}, {uv_[2 * i], uv_[2 * i + 1]}});
        }
    }
    xy_.clear();
    rgba_.clear();
    uv_.clear();
}

void Renderer::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (recording_)
            recording_->calls.push_back({.kind = DrawCall::Kind::Clip});
        return;
    }
    const Rect& c = clips_.back();
    SDL_Rect r{static_cast<int>(c.origin.x), static_cast<int>(c.origin.y), static_cast<int>(c.size.width),
               static_cast<int>(c.size.height)};
    if (r.w <= 0 || r.h <= 0)
        r = {0, 0, 0, 0};
    SDL_RenderSetClipRect(renderer_, &r);
    if (recording_)
        recording_->calls.push_back({.kind = DrawCall::Kind::Clip, .clip = r, .clipped = true});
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
