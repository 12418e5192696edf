/*
 * Loads images by name into textures, shares them, and drops those nobody else uses. The shared
 * pointer's use count is the bookkeeping: one means the map alone holds the texture, so a caller
 * keeps it from being dropped as unused by holding its pointer. A running counter, stamped on an
 * entry when addImage is asked for it, orders the unused ones by age for trimming.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/filesystem/FileUtils.h"

namespace engine {
namespace {

std::size_t bytesOf(const Texture& t) {
    return static_cast<std::size_t>(t.width()) * static_cast<std::size_t>(t.height()) * 4;
}

}  // namespace

std::shared_ptr<Texture> TextureCache::addImage(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) {
        it->second.lastAsked = ++asks_;
        return it->second.texture;
    }
    auto data = FileUtils::instance().getDataFromFile(name);
    if (!data) {
        logError("image not found: " + name);
        return nullptr;
    }
    // SDL reads the file's bytes in place, so data must outlive the decoding; the 1 has
    // IMG_Load_RW close the stream, on failure too.
    SDL_RWops* rw = SDL_RWFromConstMem(data->data(), static_cast<int>(data->size()));
    SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!surface) {
        logError("image not readable: " + name + ": " + IMG_GetError());
        return nullptr;
    }
    auto texture = Texture::fromSurface(surface, name);
    SDL_FreeSurface(surface);
    // A failed upload leaves no entry, so the next ask tries again.
    if (texture)
        textures_[name] = {texture, ++asks_};
    return texture;
}

// Does not count as an ask: the texture keeps its place in the trimming order.
std::shared_ptr<Texture> TextureCache::find(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.texture;
}

void TextureCache::removeTexture(const std::string& name) {
    textures_.erase(name);
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& kv) { return kv.second.texture.use_count() == 1; });
}

std::size_t TextureCache::unusedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [name, e] : textures_)
        if (e.texture.use_count() == 1)
            bytes += bytesOf(*e.texture);
    return bytes;
}

void TextureCache::trimUnused() {
    std::size_t bytes = unusedBytes();
    if (bytes <= unusedBudget_)
        return;
    std::vector<decltype(textures_)::iterator> unused;
    for (auto it = textures_.begin(); it != textures_.end(); ++it)
        if (it->second.texture.use_count() == 1)
            unused.push_back(it);
    std::sort(unused.begin(), unused.end(),
              [](const auto& a, const auto& b) { return a->second.lastAsked < b->second.lastAsked; });
    // Erasing from a map leaves the other iterators valid. With a budget of 32 MiB and three
    // unused textures of 16 MiB, the oldest goes, 32 remain and the loop stops.
    for (auto it : unused) {
        if (bytes <= unusedBudget_)
            break;
        bytes -= bytesOf(*it->second.texture);
        textures_.erase(it);
    }
}

}  // namespace engine
