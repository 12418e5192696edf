#include "core/util/AnimationUtil.h"

#include "engine/filesystem/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace core {

std::string formatIndex(const std::string& pattern, int index) {
    for (size_t at = pattern.find('%'); at != std::string::npos; at = pattern.find('%', at + 1)) {
        size_t p = at + 1;
        const bool zero = p < pattern.size() && pattern[p] == '0';
        size_t width = 0;
        while (p < pattern.size() && pattern[p] >= '0' && pattern[p] <= '9')
            width = width * 10 + (pattern[p++] - '0');
        if (p >= pattern.size() || (pattern[p] != 'd' && pattern[p] != 's'))
            continue;
        std::string digits = std::to_string(index);
        if (digits.size() < width)
            digits.insert(0, width - digits.size(), zero ? '0' : ' ');
        return pattern.substr(0, at) + digits + pattern.substr(p + 1);
    }
    return pattern;
}

AnimateResult createAnimate(const std::string& imgName, std::optional<float> delayPerUnit, int beginIndex,
                            int endIndex) {
    AnimateResult result;
    auto& textures = engine::TextureCache::instance();
    auto& frames = engine::SpriteFrameCache::instance();
    const auto& files = engine::FileUtils::instance();
    for (int i = beginIndex; i == beginIndex || i <= endIndex; ++i) {
        const std::string name = formatIndex(imgName, i);
        // Frames of a sheet have no file of their own; only a real file is loaded.
        if (files.isFileExist(name))
            (void)textures.addImage(name);
        if (auto frame = frames.getSpriteFrameByName(name))
            result.frames.push_back(std::move(frame));
    }
    const float delay = delayPerUnit && *delayPerUnit > 0 ? *delayPerUnit : 0.3f;
    result.action = engine::Animate::create(engine::Animation::create(result.frames, delay, 1));
    return result;
}

}  // namespace core
