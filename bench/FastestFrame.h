#pragma once
// The fastest SDL calls found to give a recorded frame's pixels, drawn on SDL alone: what a
// hand-written SDL program would send for the same picture. Each shortcut is tried on SDL itself
// before it is taken, on a scratch target, and kept only where its pixels are the recorded call's:
//   - a level copy at full opacity of a rectangle with no transparent pixel is sent unblended;
//   - an opaque fill is sent unblended;
//   - an opaque rectangle of triangles shaded from one edge to the other becomes a stretched copy
//     of a one-pixel column of its own pixels.
// Everything else goes as recorded. Trying is done by plan(), outside the timed frame.
//
//   FastestFrame fastest(renderer, 1024, 768);
//   fastest.plan(recording);  /* untimed */  fastest.draw();  /* timed */
#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <tuple>
#include <vector>

#include "engine/render/DrawRecording.h"

namespace bench {

class FastestFrame {
public:
    FastestFrame(SDL_Renderer* renderer, int width, int height)
        : r_(renderer),
          w_(width),
          h_(height),
          scratch_(
              SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height)) {}
    ~FastestFrame() {
        for (auto& [key, column] : columns_)
            if (column.texture)
                SDL_DestroyTexture(column.texture);
        if (scratch_)
            SDL_DestroyTexture(scratch_);
    }
    FastestFrame(const FastestFrame&) = delete;
    FastestFrame& operator=(const FastestFrame&) = delete;

    void plan(const engine::DrawRecording& rec) {
        using K = engine::DrawCall::Kind;
        rec_ = &rec;
        steps_.clear();
        untaken_.clear();
        for (const engine::DrawCall& c : rec.calls) {
            Step s{c, blendOf(c.blend)};
            if (c.kind == K::Copy && c.color.a == 255 && c.blend != engine::BlendMode::Additive)
                s.blend = opaque(c.texture, c.src) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
            else if (c.kind == K::Fill && c.color.a == 255 && c.blend != engine::BlendMode::Additive)
                s.blend = SDL_BLENDMODE_NONE;  // blending at full alpha gives the colour itself
            else if (c.kind == K::Triangles && !c.texture)
                if (const Column* column = columnOf(rec.vertices.data() + c.first, c.count)) {
                    s.call.kind = K::Copy;
                    s.call.texture = column->texture;
                    s.call.src = {0, 0, 1, column->dst.h};
                    s.call.dst = {static_cast<float>(column->dst.x), static_cast<float>(column->dst.y),
                                  static_cast<float>(column->dst.w), static_cast<float>(column->dst.h)};
                    s.call.color = {255, 255, 255, 255};
                    s.blend = SDL_BLENDMODE_NONE;
                }
            if (s.call.kind != c.kind || s.blend != engineBlend(c.blend))
                untaken_.push_back(c);
            steps_.push_back(s);
        }
    }
    // The recorded calls of the last plan that a shortcut replaced: what the engine could have
    // sent faster.
    [[nodiscard]] const std::vector<engine::DrawCall>& untaken() const { return untaken_; }

    void draw() const {
        using K = engine::DrawCall::Kind;
        for (const Step& s : steps_) {
            const engine::DrawCall& c = s.call;
            switch (c.kind) {
                case K::Clear:
                    SDL_SetRenderDrawColor(r_, c.color.r, c.color.g, c.color.b, c.color.a);
                    SDL_RenderClear(r_);
                    break;
                case K::Clip:
                    SDL_RenderSetClipRect(r_, c.clipped ? &c.clip : nullptr);
                    break;
                case K::Copy:
                case K::CopyEx:
                    SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                    SDL_SetTextureAlphaMod(c.texture, c.color.a);
                    SDL_SetTextureBlendMode(c.texture, s.blend);
                    if (c.kind == K::Copy)
                        SDL_RenderCopyF(r_, c.texture, &c.src, &c.dst);
                    else
                        SDL_RenderCopyExF(r_, c.texture, &c.src, &c.dst, c.angle, nullptr, c.flip);
                    break;
                case K::Fill:
                    SDL_SetRenderDrawBlendMode(r_, s.blend);
                    SDL_SetRenderDrawColor(r_, c.color.r, c.color.g, c.color.b, c.color.a);
                    SDL_RenderFillRectF(r_, &c.dst);
                    break;
                case K::Triangles:
                    if (c.texture) {
                        SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                        SDL_SetTextureAlphaMod(c.texture, 255);
                        SDL_SetTextureBlendMode(c.texture, s.blend);
                    } else {
                        SDL_SetRenderDrawBlendMode(r_, s.blend);
                    }
                    SDL_RenderGeometry(r_, c.texture, rec_->vertices.data() + c.first, c.count, nullptr, 0);
                    break;
            }
        }
    }

private:
    struct Step {
        engine::DrawCall call;
        SDL_BlendMode blend;
    };
    struct Column {
        SDL_Texture* texture = nullptr;  // null: the triangles stay
        SDL_Rect dst{};
    };

    static SDL_BlendMode engineBlend(engine::BlendMode b) {
        return b == engine::BlendMode::None ? SDL_BLENDMODE_NONE : blendOf(b);
    }
    static SDL_BlendMode blendOf(engine::BlendMode b) {
        return b == engine::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    }

    // The scratch target's pixels after `draw` on a clear of transparent black.
    std::vector<std::uint8_t> onScratch(const auto& draw) {
        std::vector<std::uint8_t> px(static_cast<std::size_t>(w_) * h_ * 4);
        if (!scratch_)
            return {};
        SDL_SetRenderTarget(r_, scratch_);
        SDL_RenderSetClipRect(r_, nullptr);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
        SDL_RenderClear(r_);
        draw();
        SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w_ * 4);
        SDL_SetRenderTarget(r_, nullptr);
        return px;
    }

    // No pixel of the texture's rectangle lets anything through: copied unblended onto clear
    // black, every alpha is full. Rectangles larger than the scratch are tried in pieces.
    bool opaque(SDL_Texture* texture, const SDL_Rect& src) {
        const auto key = std::make_tuple(texture, src.x, src.y, src.w, src.h);
        if (auto it = opaque_.find(key); it != opaque_.end())
            return it->second;
        bool all = scratch_ != nullptr;
        for (int y = src.y; all && y < src.y + src.h; y += h_)
            for (int x = src.x; all && x < src.x + src.w; x += w_) {
                const SDL_Rect piece{x, y, std::min(w_, src.x + src.w - x), std::min(h_, src.y + src.h - y)};
                const SDL_Rect at{0, 0, piece.w, piece.h};
                const auto px = onScratch([&] {
                    SDL_SetTextureColorMod(texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(texture, 255);
                    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
                    SDL_RenderCopy(r_, texture, &piece, &at);
                });
                for (int py = 0; all && py < piece.h; ++py)
                    for (int pxl = 0; pxl < piece.w; ++pxl)
                        if (px[(static_cast<std::size_t>(py) * w_ + pxl) * 4 + 3] != 255) {
                            all = false;
                            break;
                        }
            }
        opaque_[key] = all;
        return all;
    }

    // Triangles whose pixels are an opaque box whose every row is one colour: the box as a
    // stretched copy of its first column, if that copy gives the same pixels.
    const Column* columnOf(const SDL_Vertex* v, int count) {
        std::vector<float> key;
        for (int i = 0; i < count; ++i)
            key.insert(key.end(), {v[i].position.x, v[i].position.y, float(v[i].color.r), float(v[i].color.g),
                                   float(v[i].color.b), float(v[i].color.a)});
        if (auto it = columns_.find(key); it != columns_.end())
            return it->second.texture ? &it->second : nullptr;
        Column& column = columns_[key];
        if (count != 6 || !scratch_)
            return nullptr;
        const auto drawn = onScratch([&] { SDL_RenderGeometry(r_, nullptr, v, count, nullptr, 0); });
        // The box of the drawn pixels.
        int x0 = w_, y0 = h_, x1 = -1, y1 = -1;
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                if (drawn[(static_cast<std::size_t>(y) * w_ + x) * 4 + 3] != 0)
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        if (x1 < 0)
            return nullptr;
        const int bw = x1 - x0 + 1, bh = y1 - y0 + 1;
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(bh) * 4);
        for (int y = 0; y < bh; ++y)
            std::memcpy(&rgba[static_cast<std::size_t>(y) * 4],
                        &drawn[(static_cast<std::size_t>(y0 + y) * w_ + x0) * 4], 4);
        SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, bh);
        if (!t)
            return nullptr;
        SDL_UpdateTexture(t, nullptr, rgba.data(), 4);
        const SDL_Rect dst{x0, y0, bw, bh};
        const auto copied = onScratch([&] {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
            const SDL_Rect from{0, 0, 1, bh};
            SDL_RenderCopy(r_, t, &from, &dst);
        });
        bool opaqueBox = true;
        for (int y = y0; opaqueBox && y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (drawn[(static_cast<std::size_t>(y) * w_ + x) * 4 + 3] != 255) {
                    opaqueBox = false;
                    break;
                }
        if (!opaqueBox || copied != drawn) {
            SDL_DestroyTexture(t);
            return nullptr;
        }
        column = {t, dst};
        return &column;
    }

    SDL_Renderer* r_;
    int w_, h_;
    SDL_Texture* scratch_;
    const engine::DrawRecording* rec_ = nullptr;
    std::vector<Step> steps_;
    std::vector<engine::DrawCall> untaken_;
    std::map<std::tuple<SDL_Texture*, int, int, int, int>, bool> opaque_;
    std::map<std::vector<float>, Column> columns_;
};

}  // namespace bench
