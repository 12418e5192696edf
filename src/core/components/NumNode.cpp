#include "core/components/NumNode.h"

#include <algorithm>

#include "core/global/GlobalClient.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

namespace core {
namespace {

// An atlas frame registered under the name wins over a file of that name; the built-in sets
// and the sign are the core's own pictures, found in its folder when no search path has them.
std::unique_ptr<engine::Sprite> makeImage(const std::string& name) {
    if (auto frame = engine::SpriteFrameCache::instance().getSpriteFrameByName(name))
        return engine::Sprite::createWithSpriteFrame(std::move(frame));
    return engine::Sprite::create(corePicture(name));
}

}  // namespace

std::string NumNode::patternOf(int t) {
    switch (t) {
        case type::BlackF:
            return "img/handwrite_number%s.png";
        case type::Colors:
            return "img/handwrite3_number%s.png";
        case type::BoderRW:
            return "img/UIbuy_%s.png";
        case type::Normal:
        default:
            return "img/handwrite2_number%s.png";
    }
}

std::string NumNode::imageName(const std::string& pattern, char digit) {
    for (const char* holder : {"%s", "%d"}) {
        if (auto at = pattern.find(holder); at != std::string::npos)
            return pattern.substr(0, at) + digit + pattern.substr(at + 2);
    }
    return pattern;
}

void NumNode::clean() {
    // An image that someone else already took away is only forgotten.
    const auto children = getChildren();
    for (auto it = numst_.rbegin(); it != numst_.rend(); ++it)
        if (std::find(children.begin(), children.end(), *it) != children.end())
            (*it)->removeFromParent();
    numst_.clear();
}

std::optional<float> NumNode::setInfo(const Config& cfg) {
    clean();
    num_ = cfg.nums;
    if (!cfg.type && !cfg.typePath) {
        engine::logError("type and typePath 至少一个不为空");
        return std::nullopt;
    }
    const std::string pattern = cfg.typePath ? *cfg.typePath : patternOf(*cfg.type);

    long long shown = cfg.nums;
    if (shown < 0) {
        engine::logError("NumNode:setInfo 负数 " + std::to_string(shown) + " 只显示数字");
        shown = -shown;
    }

    float x = 0;
    if (cfg.vix) {
        auto* sign = addChild(makeImage(cfg.vixPath.value_or(kSignImage)));
        sign->setPosition(0, 0);
        numst_.push_back(sign);
        x = sign->getTextureRect().size.width / 2 + cfg.gap;
    }

    for (char digit : std::to_string(shown)) {
        auto* img = addChild(makeImage(imageName(pattern, digit)));
        img->setColor(cfg.color);
        img->setAnchorPoint({0, 0.5f});
        const engine::Rect rect = img->getTextureRect();
        const float drawnW = rect.size.width;
        const float fullW = img->getSpriteFrame() ? img->getSpriteFrame()->originalSize.width : 0;
        // A trimmed atlas image is moved left by a quarter of what was trimmed.
        const float shift = std::min(0.f, (drawnW - fullW) / 4);
        img->setPosition(x + shift, 0);
        float scale = 1;
        if (cfg.height && rect.size.height > 0) {
            scale = *cfg.height / rect.size.height;
            img->setScale(scale);
        }
        x += drawnW * scale + cfg.gap;
        numH_ = rect.size.height;
        numst_.push_back(img);
    }
    return x - cfg.gap;
}

}  // namespace core
