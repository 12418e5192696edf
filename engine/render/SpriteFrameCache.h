#pragma once
// Sprite frames by frame name, filled from sprite sheets or single images. Frames that nothing
// but the cache holds can be dropped; the reference count of each frame can be read.
#include <map>
#include <memory>
#include <string>

#include "engine/base/Module.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class SpriteFrameCache : public Module<SpriteFrameCache> {
public:
    static std::unique_ptr<SpriteFrameCache> createDefault() { return std::make_unique<SpriteFrameCache>(); }

    void addSpriteFrame(std::shared_ptr<SpriteFrame> frame, const std::string& name);
    // Reads a sheet in the packer's plist layout (format 2); its image is the plist's textureFileName
    // beside it. Returns the number of frames added; 0 with a log line on a bad sheet.
    int addSpriteFramesWithFile(const std::string& plistName);
    [[nodiscard]] std::shared_ptr<SpriteFrame> getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeUnusedSpriteFrames();
    [[nodiscard]] long referenceCount(const std::string& name) const;  // 0 when absent
    [[nodiscard]] size_t size() const { return frames_.size(); }

private:
    std::map<std::string, std::shared_ptr<SpriteFrame>> frames_;
};

}  // namespace engine
