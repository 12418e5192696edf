#pragma once
// A GPU (or software) texture with its pixel size; owned through shared_ptr by caches and sprites.
#include <memory>
#include <string>

#include "engine/render/Opacity.h"

struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class Texture {
public:
    // Uploads the surface to the current renderer; nullptr when that fails. The surface stays the caller's.
    static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface, std::string name = {});
    // An RGBA texture whose pixels are replaced often (video frames).
    static std::shared_ptr<Texture> createStreaming(int width, int height, std::string name = {});
    // Replaces every pixel: RGBA rows, top first.
    bool updatePixels(const void* rgba, int pitch);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    [[nodiscard]] SDL_Texture* sdl() const { return texture_; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    // Every pixel fully opaque, as loaded: such a picture needs no blending at full opacity.
    [[nodiscard]] bool opaque() const { return opacity_.all(); }
    // Where it is opaque, as loaded (nothing for a streaming texture).
    [[nodiscard]] const Opacity& opacity() const { return opacity_; }

private:
    Texture(SDL_Texture* t, int w, int h, std::string name, Opacity opacity = {});

    SDL_Texture* texture_;
    int width_;
    int height_;
    std::string name_;
    Opacity opacity_;
};

}  // namespace engine
