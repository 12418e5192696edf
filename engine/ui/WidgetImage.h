#pragma once
// One image of a widget (a button state, an image view): a frame loaded by file or frame name,
// drawn plain or nine-sliced over a rectangle. A name that does not load leaves it empty.
//
//   WidgetImage img;
//   img.load("image/btn.png", TextureResType::LOCAL);
//   img.draw(renderer, world, Rect(0, 0, 100, 40), color, true, caps);
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/TextureResType.h"

namespace engine {

class WidgetImage {
public:
    // Returns false (and logs) when the image is missing; an empty name just clears it.
    bool load(const std::string& name, TextureResType type);
    void clear() { frame_.reset(); }
    [[nodiscard]] bool loaded() const { return frame_ && frame_->texture; }
    [[nodiscard]] Size size() const { return frame_ ? frame_->originalSize : Size(); }
    [[nodiscard]] const std::shared_ptr<SpriteFrame>& frame() const { return frame_; }
    void draw(Renderer& renderer, const Affine& world, const Rect& local, Color4B color, bool scale9,
              const Rect& capInsets) const;
    // The same image in shades of grey (a disabled button without an image of its own), made
    // once from the image file; the plain image when that file cannot be read again.
    [[nodiscard]] WidgetImage grey() const;

private:
    std::shared_ptr<SpriteFrame> frame_;
    mutable std::shared_ptr<SpriteFrame> grey_;
};

}  // namespace engine
