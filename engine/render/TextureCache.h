#pragma once
// Textures by resource name, loaded once through the search paths. A missing or unreadable image
// logs a line and gives nullptr; callers draw nothing for it.
//
// A texture that only the cache holds is unused. Unused textures stay for a quick reuse (a card
// that scrolls away and back) up to a budget of bytes, the ones asked for least recently going
// first; removeUnused drops them all (the director does at a scene change).
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Module.h"
#include "engine/render/Texture.h"

namespace engine {

class TextureCache : public Module<TextureCache> {
public:
    static constexpr std::size_t kDefaultUnusedBudget = 32u << 20;
    static std::unique_ptr<TextureCache> createDefault() { return std::make_unique<TextureCache>(); }

    std::shared_ptr<Texture> addImage(const std::string& name);
    [[nodiscard]] std::shared_ptr<Texture> find(const std::string& name) const;
    void removeTexture(const std::string& name);
    // Drops every texture that only the cache holds.
    void removeUnused();
    // Drops the least recently asked-for unused textures until the rest fit the budget.
    void trimUnused();
    void setUnusedBudget(std::size_t bytes) { unusedBudget_ = bytes; }
    void clear() { textures_.clear(); }
    [[nodiscard]] size_t size() const { return textures_.size(); }
    [[nodiscard]] std::size_t unusedBytes() const;

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        std::uint64_t lastAsked = 0;
    };
    std::map<std::string, Entry> textures_;
    std::uint64_t asks_ = 0;
    std::size_t unusedBudget_ = kDefaultUnusedBudget;
};

}  // namespace engine
