#pragma once
// An image, a sprite frame of a sheet, or a rectangle of a texture. A missing image logs a line
// and gives an empty sprite (it draws nothing) so that the caller goes on.
//
//   auto s = Sprite::create("image/icon_book.png");
//   auto f = Sprite::createWithSpriteFrameName("word_1.png");
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    // A name starting with '#' is a sprite-frame name.
    static std::unique_ptr<Sprite> create(const std::string& file = {});
    static std::unique_ptr<Sprite> createWithSpriteFrameName(const std::string& frameName);
    static std::unique_ptr<Sprite> createWithSpriteFrame(std::shared_ptr<SpriteFrame> frame);
    static std::unique_ptr<Sprite> createWithTexture(std::shared_ptr<Texture> texture);
    Sprite();
    ~Sprite() override;

    void setTexture(const std::string& file);
    void setTexture(std::shared_ptr<Texture> texture);
    void setSpriteFrame(std::shared_ptr<SpriteFrame> frame);
    void setSpriteFrame(const std::string& frameName);
    [[nodiscard]] const std::shared_ptr<SpriteFrame>& getSpriteFrame() const { return frame_; }
    [[nodiscard]] bool hasImage() const { return frame_ && frame_->texture; }
    // The rectangle of the texture shown, in pixels (top-left origin).
    void setTextureRect(const Rect& rect);
    [[nodiscard]] Rect getTextureRect() const { return frame_ ? frame_->rect : Rect(); }

    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    [[nodiscard]] bool isFlippedX() const { return flipX_; }
    [[nodiscard]] bool isFlippedY() const { return flipY_; }
    void setBlendMode(BlendMode b) { blend_ = b; }

protected:
    void draw(Renderer& renderer, const Affine& world, std::uint8_t opacity, Color3B color) override;

private:
    std::shared_ptr<SpriteFrame> frame_;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendMode blend_ = BlendMode::Alpha;
};

// Fills a quad of a texture rectangle over a node-space rectangle.
void drawTexturedRect(Renderer& renderer, const Affine& world, const Texture& texture, const Rect& texRect,
                      const Rect& local, Color4B color, BlendMode blend = BlendMode::Alpha,
                      bool flipX = false, bool flipY = false);
void drawSolidRect(Renderer& renderer, const Affine& world, const Rect& local, Color4B color);

}  // namespace engine
