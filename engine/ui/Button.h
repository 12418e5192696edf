#pragma once
// A push button: an image per state (normal, pressed, disabled; without a pressed image it shows
// the normal one, without a disabled image the normal one in grey), optionally nine-sliced to a
// size of its own, an optional title label centred on it, and an optional zoom while pressed.
// Touch is on and swallowing is on from the start.
//
//   auto b = Button::create("image/icon_book.png");
//   b->setPosition({w - 90, 668});
//   b->addClickEventListener([](Widget*) { toBook(); });
#include <memory>
#include <string>

#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace engine {

class Button : public Widget {
public:
    enum class State { NORMAL, PRESSED, DISABLED };

    static std::unique_ptr<Button> create(const std::string& normal = {}, const std::string& pressed = {},
                                          const std::string& disabled = {},
                                          TextureResType type = TextureResType::LOCAL);
    Button();
    ~Button() override;

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);

    // Nine-slice: the images stretch to the content size with fixed corners.
    void setScale9Enabled(bool enabled);
    [[nodiscard]] bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    [[nodiscard]] const Rect& getCapInsets() const { return capInsets_; }
    // A size of its own; until then the button takes the normal image's size.
    void setContentSize(Size s) override;
    void ignoreContentAdaptWithSize(bool ignore);

    void setPressedActionEnabled(bool enabled) { pressedAction_ = enabled; }
    [[nodiscard]] bool isPressedActionEnabled() const { return pressedAction_; }
    void setZoomScale(float scale) { zoomScale_ = scale; }
    [[nodiscard]] float getZoomScale() const { return zoomScale_; }

    void setTitleText(const std::string& text);
    [[nodiscard]] std::string getTitleText() const;
    void setTitleColor(Color3B color);
    void setTitleFontSize(float size);
    void setTitleFontName(const std::string& font);
    // The title label, made on first use; a child of the button, centred on it.
    [[nodiscard]] Label* getTitleRenderer();

    [[nodiscard]] State getDisplayState() const;
    // The scale of the image drawn now (1, or 1 + zoom while pressed with the pressed action on).
    [[nodiscard]] float getImageScale() const;

protected:
    void draw(Renderer& renderer, const Affine& world, std::uint8_t opacity, Color3B color) override;

private:
    void adaptSize();
    void centreTitle();

    WidgetImage normal_, pressed_, disabled_;
    Label* title_ = nullptr;
    std::weak_ptr<void> titleLife_;
    Rect capInsets_;
    bool scale9_ = false;
    bool sized_ = false;
    bool pressedAction_ = false;
    float zoomScale_ = 0.1f;
};

}  // namespace engine
