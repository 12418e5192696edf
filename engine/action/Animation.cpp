/*
 * Builds the frame list that Animate plays and settles its input once, so that later arithmetic
 * can rely on it: no null frames, a delay of at least 0 and at least one loop.
 */
#include "engine/action/Animation.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

std::shared_ptr<Animation> Animation::create(Frames frames, float delayPerUnit, int loops) {
    return std::make_shared<Animation>(std::move(frames), delayPerUnit, loops);
}

std::shared_ptr<Animation> Animation::createWithFrameNames(const std::vector<std::string>& names,
                                                           float delayPerUnit, int loops) {
    Frames frames;
    for (const auto& name : names) {
        // A missing name closes up the sequence, so the animation gets shorter instead of pausing
        // there.
        if (auto f = SpriteFrameCache::instance().getSpriteFrameByName(name))
            frames.push_back(std::move(f));
        else
            logError("Animation: sprite frame not found: " + name);
    }
    return create(std::move(frames), delayPerUnit, loops);
}

Animation::Animation(Frames frames, float delayPerUnit, int loops)
    : frames_(std::move(frames)), delay_(delayPerUnit > 0 ? delayPerUnit : 0), loops_(loops > 0 ? loops : 1) {
    // Works on the member, as the parameter has been moved from. Dropped frames also shorten
    // getDuration(): 4 frames with one null at 0.3 s last 0.9 s a loop.
    if (std::erase(frames_, nullptr) > 0)
        logError("Animation: an empty frame was left out");
    if (!(delayPerUnit >= 0))
        logError("Animation: delay " + std::to_string(delayPerUnit) + " taken as 0");
    if (loops < 1)
        logError("Animation: loops " + std::to_string(loops) + " taken as 1");
}

}  // namespace engine
