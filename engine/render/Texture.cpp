/*
 * Creates SDL textures, either uploaded from a surface or streaming ones to be filled later, and
 * ties their lifetime to a shared Texture object. Both factories go through the Renderer module's
 * SDL renderer; on failure they log SDL's reason and return nullptr. The destructor gives the SDL
 * texture back once the last owner lets go.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

Texture::Texture(SDL_Texture* t, int w, int h, std::string name, Opacity opacity)
    : texture_(t), width_(w), height_(h), name_(std::move(name)), opacity_(std::move(opacity)) {}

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
    // The surface is read for its size and opacity here, so it must still be alive; the private
    // constructor rules out make_shared.
    return std::shared_ptr<Texture>(
        new Texture(t, surface->w, surface->h, std::move(name), Opacity::of(surface)));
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
