#pragma once
// A nine-slice image: the corners keep their size, the edges stretch along one axis and the
// centre along both, so a panel of any size keeps its frame. The cap insets are the centre slice
// in image pixels (top-left origin); an empty rectangle means the middle third. A missing image
// logs a line (the texture cache) and draws nothing.
//
//   auto bg = Scale9Sprite::create("image/Lumo_UI1_frameBG2.png", Rect(80, 80, 10, 10));
//   bg->setPreferredSize({761, 626});
#include <memory>
#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Scale9Sprite : public Node {
public:
    static std::unique_ptr<Scale9Sprite> create(const std::string& file = {}, const Rect& capInsets = {});
    static std::unique_ptr<Scale9Sprite> createWithSpriteFrameName(const std::string& frameName,
                                                                   const Rect& capInsets = {});
    static std::unique_ptr<Scale9Sprite> createWithSpriteFrame(std::shared_ptr<SpriteFrame> frame,
                                                               const Rect& capInsets = {});
    Scale9Sprite();

    // Takes the image's size unless a preferred size has been set.
    void setSpriteFrame(std::shared_ptr<SpriteFrame> frame);
    void setTexture(const std::string& file);
    [[nodiscard]] const std::shared_ptr<SpriteFrame>& getSpriteFrame() const { return frame_; }
    [[nodiscard]] bool hasImage() const { return frame_ && frame_->texture; }
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    [[nodiscard]] const Rect& getCapInsets() const { return capInsets_; }
    void setPreferredSize(Size s);
    [[nodiscard]] Size getPreferredSize() const { return getContentSize(); }
    void setContentSize(Size s) override;
    [[nodiscard]] Size getOriginalSize() const { return frame_ ? frame_->rect.size : Size(); }

protected:
    void draw(Renderer& renderer, const Affine& world, std::uint8_t opacity, Color3B color) override;

private:
    std::shared_ptr<SpriteFrame> frame_;
    Rect capInsets_;
    bool sized_ = false;
};

// Draws a frame nine-sliced over the node-space rectangle `local`.
void drawNineSlice(Renderer& renderer, const Affine& world, const SpriteFrame& frame, const Rect& capInsets,
                   const Rect& local, Color4B color);

}  // namespace engine
