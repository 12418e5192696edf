#include "engine/ui/WidgetImage.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

namespace engine {

bool WidgetImage::load(const std::string& name, TextureResType type) {
    frame_.reset();
    if (name.empty())
        return true;
    if (type == TextureResType::PLIST) {
        frame_ = SpriteFrameCache::instance().getSpriteFrameByName(name);
        if (!frame_)
            logError("sprite frame not found: " + name);
    } else if (auto t = TextureCache::instance().addImage(name)) {
        frame_ = SpriteFrame::ofTexture(std::move(t));
    }
    return frame_ != nullptr;
}

void WidgetImage::draw(Renderer& renderer, const Affine& world, const Rect& local, Color4B color, bool scale9,
                       const Rect& capInsets) const {
    if (!loaded() || color.a == 0 || local.size.width <= 0 || local.size.height <= 0)
        return;
    if (scale9) {
        drawNineSlice(renderer, world, *frame_, capInsets, local, color);
        return;
    }
    // A trimmed frame sits inside its untrimmed size; the whole is stretched over `local`.
    const Size full = frame_->originalSize;
    const Rect& r = frame_->rect;
    const float sx = full.width > 0 ? local.size.width / full.width : 1;
    const float sy = full.height > 0 ? local.size.height / full.height : 1;
    const float x = (full.width - r.size.width) / 2 + frame_->offset.x;
    const float y = (full.height - r.size.height) / 2 + frame_->offset.y;
    drawTexturedRect(
        renderer, world, *frame_->texture, r,
        Rect(local.minX() + x * sx, local.minY() + y * sy, r.size.width * sx, r.size.height * sy), color);
}

}  // namespace engine
