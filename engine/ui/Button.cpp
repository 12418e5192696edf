/*
 * Draws one of three images by the enabled, bright and highlighted state, and keeps the content
 * size and title in step. Loading the normal image and changing the size policy both go through
 * adaptSize(), which ends by centring the title. The title is a child held by raw pointer plus
 * life token, and the token is checked before the label is used.
 */
#include "engine/ui/Button.h"

namespace engine {

Button::Button() {
    setTouchEnabled(true);
}
Button::~Button() = default;

std::unique_ptr<Button> Button::create(const std::string& normal, const std::string& pressed,
                                       const std::string& disabled, TextureResType type) {
    auto b = std::make_unique<Button>();
    b->loadTextures(normal, pressed, disabled, type);
    return b;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& file, TextureResType type) {
    normal_.load(file, type);
    adaptSize();
}

void Button::loadTexturePressed(const std::string& file, TextureResType type) {
    pressed_.load(file, type);
}
void Button::loadTextureDisabled(const std::string& file, TextureResType type) {
    disabled_.load(file, type);
}

void Button::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
}

void Button::setContentSize(Size s) {
    sized_ = true;
    Widget::setContentSize(s);
    centreTitle();
}

// False keeps the current size, and later normal images leave it alone; true takes the normal
// image's size at once if one is loaded.
void Button::ignoreContentAdaptWithSize(bool ignore) {
    sized_ = !ignore;
    adaptSize();
}

// Uses the base setter because the override would set sized_, and the next normal image could then
// no longer change the size.
void Button::adaptSize() {
    if (!sized_ && normal_.loaded())
        Widget::setContentSize(normal_.size());
    centreTitle();
}

Label* Button::getTitleRenderer() {
    // An expired token means the label is gone and the pointer dangles. The replacement starts
    // without the old text or style.
    if (title_ && titleLife_.expired())
        title_ = nullptr;
    if (!title_) {
        title_ = addChild(Label::create(), 1);
        titleLife_ = title_->lifeToken();
        centreTitle();
    }
    return title_;
}

void Button::centreTitle() {
    if (!title_ || titleLife_.expired())
        return;
    const Size s = getContentSize();
    title_->setAnchorPoint({0.5f, 0.5f});
    title_->setPosition({s.width / 2, s.height / 2});
}

void Button::setTitleText(const std::string& text) {
    getTitleRenderer()->setString(text);
}

std::string Button::getTitleText() const {
    return title_ && !titleLife_.expired() ? title_->getString() : std::string();
}

void Button::setTitleColor(Color3B color) {
    getTitleRenderer()->setColor(color);
}
void Button::setTitleFontSize(float size) {
    getTitleRenderer()->setSystemFontSize(size);
}
void Button::setTitleFontName(const std::string& font) {
    getTitleRenderer()->setSystemFontName(font);
}

Button::State Button::getDisplayState() const {
    // Disabled wins over a highlight, and a button that is not bright looks disabled even while
    // enabled.
    if (!isEnabled() || !isBright())
        return State::DISABLED;
    return isHighlighted() ? State::PRESSED : State::NORMAL;
}

float Button::getImageScale() const {
    return pressedAction_ && getDisplayState() == State::PRESSED ? 1 + zoomScale_ : 1;
}

void Button::draw(Renderer& renderer, const Affine& world, std::uint8_t opacity, Color3B color) {
    const State state = getDisplayState();
    WidgetImage image = normal_;
    if (state == State::PRESSED && pressed_.loaded())
        image = pressed_;
    if (state == State::DISABLED)
        image = disabled_.loaded() ? disabled_ : normal_.grey();
    const Size s = getContentSize();
    const float k = getImageScale();
    // The image grows about its centre: at width 100 and scale 1.1 it starts at -5 and is 110
    // wide. The content size does not change.
    const Rect local(s.width * (1 - k) / 2, s.height * (1 - k) / 2, s.width * k, s.height * k);
    image.draw(renderer, world, local, {color.r, color.g, color.b, opacity}, scale9_, capInsets_);
}

}  // namespace engine
