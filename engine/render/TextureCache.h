#pragma once
// Textures by resource name, loaded once through the search paths. A missing or unreadable image
// logs a line and gives nullptr; callers draw nothing for it.
#include <map>
#include <memory>
#include <string>

#include "engine/base/Module.h"
#include "engine/render/Texture.h"

namespace engine {

class TextureCache : public Module<TextureCache> {
public:
    static std::unique_ptr<TextureCache> createDefault() { return std::make_unique<TextureCache>(); }

    std::shared_ptr<Texture> addImage(const std::string& name);
    [[nodiscard]] std::shared_ptr<Texture> find(const std::string& name) const;
    void removeTexture(const std::string& name);
    // Drops every texture that only the cache holds.
    void removeUnused();
    void clear() { textures_.clear(); }
    [[nodiscard]] size_t size() const { return textures_.size(); }

private:
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
