/*
 * Draws one image over the whole content size, and takes that size from the image until a caller
 * sets one.
 */
#include "engine/ui/ImageView.h"

namespace engine {

ImageView::ImageView() = default;

std::unique_ptr<ImageView> ImageView::create(const std::string& file, TextureResType type) {
    auto v = std::make_unique<ImageView>();
    v->loadTexture(file, type);
    return v;
}

void ImageView::loadTexture(const std::string& file, TextureResType type) {
    image_.load(file, type);
    if (!sized_ && image_.loaded())
        Widget::setContentSize(image_.size());
}

void ImageView::setContentSize(Size s) {
    sized_ = true;
    Widget::setContentSize(s);
}

// True returns to the image's size at once if one is loaded; false freezes the current size
// against later loads.
void ImageView::ignoreContentAdaptWithSize(bool ignore) {
    sized_ = !ignore;
    if (!sized_ && image_.loaded())
        Widget::setContentSize(image_.size());
}

void ImageView::draw(Renderer& renderer, const Affine& world, std::uint8_t opacity, Color3B color) {
    const Size s = getContentSize();
    image_.draw(renderer, world, Rect(0, 0, s.width, s.height), {color.r, color.g, color.b, opacity}, scale9_,
                capInsets_);
}

}  // namespace engine
