/*
 * Shows a sprite frame scaled to the node's content size. Files, textures and frame names are all
 * turned into a SpriteFrame, and setting one resets the content size to the frame's untrimmed
 * size. Drawing places the trimmed rectangle inside that size and passes it to drawTexturedRect,
 * which also serves callers outside the class and decides whether the renderer may treat the image
 * as opaque.
 */
#include "engine/scene/Sprite.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}
Sprite::~Sprite() = default;

std::unique_ptr<Sprite> Sprite::create(const std::string& file) {
    auto s = std::make_unique<Sprite>();
    if (!file.empty()) {
        // The '#' is cut off before the lookup, so "#a.png" asks the frame cache for "a.png".
        if (file.front() == '#')
            s->setSpriteFrame(file.substr(1));
        else
            s->setTexture(file);
    }
    return s;
}

std::unique_ptr<Sprite> Sprite::createWithSpriteFrameName(const std::string& frameName) {
    auto s = std::make_unique<Sprite>();
    s->setSpriteFrame(frameName);
    return s;
}

std::unique_ptr<Sprite> Sprite::createWithSpriteFrame(std::shared_ptr<SpriteFrame> frame) {
    auto s = std::make_unique<Sprite>();
    s->setSpriteFrame(std::move(frame));
    return s;
}

std::unique_ptr<Sprite> Sprite::createWithTexture(std::shared_ptr<Texture> texture) {
    auto s = std::make_unique<Sprite>();
    s->setTexture(std::move(texture));
    return s;
}

void Sprite::setTexture(const std::string& file) {
    setTexture(TextureCache::instance().addImage(file));
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    // Null is ignored, so a failed load leaves the previous image and size in place.
    if (!texture)
        return;
    setSpriteFrame(SpriteFrame::ofTexture(std::move(texture)));
}

void Sprite::setSpriteFrame(std::shared_ptr<SpriteFrame> frame) {
    if (!frame)
        return;
    frame_ = std::move(frame);
    // Overrides any size set earlier, so a custom content size must be set after the frame.
    setContentSize(frame_->originalSize);
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    auto frame = SpriteFrameCache::instance().getSpriteFrameByName(frameName);
    if (!frame) {
        logError("sprite frame not found: " + frameName);
        return;
    }
    setSpriteFrame(std::move(frame));
}

void Sprite::setTextureRect(const Rect& rect) {
    if (!frame_)
        return;
    // The frame may be shared with other holders, so the rectangle is changed on a private copy.
    // Offset and original size are reset with it, since the trim data belonged to the old
    // rectangle.
    auto f = std::make_shared<SpriteFrame>(*frame_);
    f->rect = rect;
    f->originalSize = rect.size;
    f->offset = {};
    frame_ = std::move(f);
    setContentSize(rect.size);
}

void Sprite::draw(Renderer& renderer, const Affine& world, std::uint8_t opacity, Color3B color) {
    if (!hasImage() || opacity == 0)
        return;
    const Size full = getContentSize();
    const Rect& r = frame_->rect;
    // A trimmed frame sits inside its untrimmed size, shifted by its offset.
    const float x = (frame_->originalSize.width - r.size.width) / 2 + frame_->offset.x;
    // The offset is measured from centre to centre. For an original width of 100, a trimmed width
    // of 60 and an offset of 5, x is 25; a content width of 200 doubles that, so the image starts
    // at 50 and is 120 wide.
    const float y = (frame_->originalSize.height - r.size.height) / 2 + frame_->offset.y;
    // A zero original size would divide by zero, so the scale falls back to 1.
    const float sx = frame_->originalSize.width > 0 ? full.width / frame_->originalSize.width : 1;
    const float sy = frame_->originalSize.height > 0 ? full.height / frame_->originalSize.height : 1;
    drawTexturedRect(renderer, world, *frame_->texture, r,
                     Rect(x * sx, y * sy, r.size.width * sx, r.size.height * sy),
                     {color.r, color.g, color.b, opacity}, blend_, flipX_, flipY_);
}

void drawTexturedRect(Renderer& renderer, const Affine& world, const Texture& texture, const Rect& texRect,
                      const Rect& local, Color4B color, BlendMode blend, bool flipX, bool flipY) {
    // Only a full-opacity alpha blend can become a copy. Every pixel the copy may take, rounded
    // outwards.
    const int x0 = static_cast<int>(std::floor(texRect.minX())),
              y0 = static_cast<int>(std::floor(texRect.minY()));
    // A rectangle from 10.3 to 20.2 is checked as the 11 pixels from 10 up to 21, so a partly
    // covered transparent pixel still prevents the copy.
    const bool opaque = color.a == 255 && blend == BlendMode::Alpha &&
                        texture.opacity().opaqueIn(x0, y0, static_cast<int>(std::ceil(texRect.maxX())) - x0,
                                                   static_cast<int>(std::ceil(texRect.maxY())) - y0);
    renderer.drawImage(texture.sdl(), texRect, world, local, color, blend, flipX, flipY, opaque);
}

void drawSolidRect(Renderer& renderer, const Affine& world, const Rect& local, Color4B color) {
    // No texture and an empty source rectangle: only the colour is drawn.
    renderer.drawImage(nullptr, {}, world, local, color);
}

}  // namespace engine
