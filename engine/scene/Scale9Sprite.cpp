/*
 * Builds nodes that stretch an image over their content size in nine pieces, so its corners are
 * not distorted. The factories store the cap insets and then pass the image on as a sprite frame;
 * setSpriteFrame keeps it and, until a size is set explicitly, takes the node's size from it. At
 * draw time the frame, the insets and the current content size go to drawNineSlice, which works
 * out a three-by-three grid and hands its non-empty cells to drawTexturedRect.
 */
#include "engine/scene/Scale9Sprite.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine {

Scale9Sprite::Scale9Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

std::unique_ptr<Scale9Sprite> Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    auto s = std::make_unique<Scale9Sprite>();
    s->capInsets_ = capInsets;
    if (!file.empty())
        s->setTexture(file);
    return s;
}

std::unique_ptr<Scale9Sprite> Scale9Sprite::createWithSpriteFrameName(const std::string& frameName,
                                                                      const Rect& capInsets) {
    auto frame = SpriteFrameCache::instance().getSpriteFrameByName(frameName);
    // A missing frame is logged but still gives a node: setSpriteFrame ignores null, so the caller
    // gets an imageless sprite, not a null pointer.
    if (!frame)
        logError("sprite frame not found: " + frameName);
    return createWithSpriteFrame(std::move(frame), capInsets);
}

std::unique_ptr<Scale9Sprite> Scale9Sprite::createWithSpriteFrame(std::shared_ptr<SpriteFrame> frame,
                                                                  const Rect& capInsets) {
    auto s = std::make_unique<Scale9Sprite>();
    s->capInsets_ = capInsets;
    s->setSpriteFrame(std::move(frame));
    return s;
}

void Scale9Sprite::setTexture(const std::string& file) {
    // When no texture comes back, the frame already shown stays.
    if (auto t = TextureCache::instance().addImage(file))
        setSpriteFrame(SpriteFrame::ofTexture(std::move(t)));
}

void Scale9Sprite::setSpriteFrame(std::shared_ptr<SpriteFrame> frame) {
    if (!frame)
        return;
    frame_ = std::move(frame);
    // The base class version is called on purpose: our own override would set sized_, and later
    // images could then no longer change the size.
    if (!sized_)
        Node::setContentSize(frame_->rect.size);
}

void Scale9Sprite::setPreferredSize(Size s) {
    setContentSize(s);
}

void Scale9Sprite::setContentSize(Size s) {
    sized_ = true;
    Node::setContentSize(s);
}

void Scale9Sprite::draw(Renderer& renderer, const Affine& world, std::uint8_t opacity, Color3B color) {
    const Size s = getContentSize();
    if (!hasImage() || opacity == 0 || s.width <= 0 || s.height <= 0)
        return;
    drawNineSlice(renderer, world, *frame_, capInsets_, Rect(0, 0, s.width, s.height),
                  {color.r, color.g, color.b, opacity});
}

void drawNineSlice(Renderer& renderer, const Affine& world, const SpriteFrame& frame, const Rect& capInsets,
                   const Rect& local, Color4B color) {
    if (!frame.texture)
        return;
    const Rect& img = frame.rect;
    const float iw = img.size.width, ih = img.size.height;
    Rect cap = capInsets;
    // Only an all-zero origin with no positive size selects the default. A 90x60 image then gets
    // its centre slice at (30, 20), sized 30x20.
    if (cap.size.width <= 0 && cap.size.height <= 0 && cap.origin.x == 0 && cap.origin.y == 0)
        cap = Rect(iw / 3, ih / 3, iw / 3, ih / 3);
    // Insets that reach outside the image are cut back to it.
    const float cx0 = std::clamp(cap.minX(), 0.f, iw), cx1 = std::clamp(cap.maxX(), cx0, iw);
    const float cy0 = std::clamp(cap.minY(), 0.f, ih), cy1 = std::clamp(cap.maxY(), cy0, ih);

    // Source columns and rows (pixels from the top-left of the frame).
    const float sx[4] = {0, cx0, cx1, iw};
    const float sy[4] = {0, cy0, cy1, ih};
    // Destination: the caps keep their size, shrunk together when the target is smaller.
    const auto edges = [](float size, float a, float b, float out[4]) {
        // For caps of 40 and 20 on a target 30 wide, k is 0.5 and the edges become 0, 20, 20, 30:
        // the caps meet and the middle has no width.
        float k = (a + b > size && a + b > 0) ? size / (a + b) : 1;
        out[0] = 0;
        out[1] = a * k;
        out[2] = size - b * k;
        out[3] = size;
    };
    float dx[4], dyTop[4];
    edges(local.size.width, cx0, iw - cx1, dx);
    edges(local.size.height, cy0, ih - cy1, dyTop);

    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const float w = dx[col + 1] - dx[col], h = dyTop[row + 1] - dyTop[row];
            const float tw = sx[col + 1] - sx[col], th = sy[row + 1] - sy[row];
            // Zero-width or zero-height cells are normal here, for example when an inset touches
            // the image's edge or the caps fill the target.
            if (w <= 0 || h <= 0 || tw <= 0 || th <= 0)
                continue;
            const Rect src(img.minX() + sx[col], img.minY() + sy[row], tw, th);
            // Rows count from the top; node space is y-up.
            const Rect dst(local.minX() + dx[col], local.maxY() - dyTop[row + 1], w, h);
            drawTexturedRect(renderer, world, *frame.texture, src, dst, color);
        }
    }
}

}  // namespace engine
