#pragma once
// An image as a widget: takes no touches unless touch is turned on; may be nine-sliced to a size.
//
//   auto img = ImageView::create("image/know1.png");
//   img->setScale9Enabled(true);
//   img->setContentSize({300, 200});
#include <memory>
#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace engine {

class ImageView : public Widget {
public:
    static std::unique_ptr<ImageView> create(const std::string& file = {},
                                             TextureResType type = TextureResType::LOCAL);
    ImageView();

    void loadTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    [[nodiscard]] bool hasImage() const { return image_.loaded(); }
    void setScale9Enabled(bool enabled) { scale9_ = enabled; }
    [[nodiscard]] bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    [[nodiscard]] const Rect& getCapInsets() const { return capInsets_; }
    void setContentSize(Size s) override;
    void ignoreContentAdaptWithSize(bool ignore);

protected:
    void draw(Renderer& renderer, const Affine& world, std::uint8_t opacity, Color3B color) override;

private:
    WidgetImage image_;
    Rect capInsets_;
    bool scale9_ = false;
    bool sized_ = false;
};

}  // namespace engine
