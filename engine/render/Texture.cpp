#include "engine/render/Texture.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// No pixel of the surface lets anything through. Formats without alpha (and without a colour key)
// are opaque as they stand; any other is read as 32-bit pixels with alpha.
bool allOpaque(SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface->format;
    if (!SDL_ISPIXELFORMAT_ALPHA(f->format) && !SDL_ISPIXELFORMAT_INDEXED(f->format) &&
        !SDL_HasColorKey(surface))
        return true;
    SDL_Surface* own = nullptr;
    if (f->BytesPerPixel != 4 || f->Amask == 0 || SDL_HasColorKey(surface)) {
        own = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!own)
            return false;
        surface = own;
    }
    const std::uint32_t mask = surface->format->Amask;
    const bool locked = SDL_LockSurface(surface) == 0;
    bool opaque = locked;
    for (int y = 0; opaque && y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] & mask) != mask) {
                opaque = false;
                break;
            }
    }
    if (locked)
        SDL_UnlockSurface(surface);
    if (own)
        SDL_FreeSurface(own);
    return opaque;
}

}  // namespace

Texture::Texture(SDL_Texture* t, int w, int h, std::string name, bool opaque)
    : texture_(t), width_(w), height_(h), name_(std::move(name)), opaque_(opaque) {}

Texture::~Texture() {
    if (texture_)
        SDL_DestroyTexture(texture_);
}

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface, std::string name) {
    if (!surface)
        return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(Renderer::instance().sdl(), surface);
    if (!t) {
        logError("texture upload failed: " + name + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return std::shared_ptr<Texture>(
        new Texture(t, surface->w, surface->h, std::move(name), allOpaque(surface)));
}

std::shared_ptr<Texture> Texture::createStreaming(int width, int height, std::string name) {
    SDL_Texture* t = SDL_CreateTexture(Renderer::instance().sdl(), SDL_PIXELFORMAT_RGBA32,
                                       SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!t) {
        logError("streaming texture failed: " + name + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return std::shared_ptr<Texture>(new Texture(t, width, height, std::move(name)));
}

bool Texture::updatePixels(const void* rgba, int pitch) {
    return SDL_UpdateTexture(texture_, nullptr, rgba, pitch) == 0;
}

}  // namespace engine
