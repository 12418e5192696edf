#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"
#include "engine/filesystem/FileUtils.h"

namespace engine {

std::shared_ptr<Texture> TextureCache::addImage(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end())
        return it->second;
    auto data = FileUtils::instance().getDataFromFile(name);
    if (!data) {
        logError("image not found: " + name);
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data->data(), static_cast<int>(data->size()));
    SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!surface) {
        logError("image not readable: " + name + ": " + IMG_GetError());
        return nullptr;
    }
    auto texture = Texture::fromSurface(surface, name);
    SDL_FreeSurface(surface);
    if (texture)
        textures_[name] = texture;
    return texture;
}

std::shared_ptr<Texture> TextureCache::find(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(const std::string& name) {
    textures_.erase(name);
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& kv) { return kv.second.use_count() == 1; });
}

}  // namespace engine
