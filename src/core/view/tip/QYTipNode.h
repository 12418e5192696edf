#pragma once
// Base of the modal dialogs: a screen-sized colour layer as the first child (black at alpha
// 180, or clear when made with false) that takes and swallows every touch, so nothing beneath
// the dialog hears one, while the dialog's own controls, added after it, lie above and get
// their touches first. closeSelf runs dispose and removes the dialog with clean-up; as a
// BaseNode it leaves the bus on exit.
//
// The init hook: the dialog is built in this order — colour layer, then init(), then the rest
// of the subclass constructor. A constructor cannot reach a subclass override, so the base
// constructor runs only its own (empty) init and a subclass that has one calls it as the first
// statement of its constructor body. Its members are then already initialised (never garbage),
// and what init adds lies between the layer and what the constructor adds after it.
//
//   class SetDialog : public core::QYTipNode {
//   public:
//       SetDialog() : QYTipNode(true) { init(); addCloseButton(); }
//       void init() override { panel_ = addChild(Sprite::create("image/set_bg.png")); }
//   };
#include "core/base/BaseNode.h"
#include "engine/data/Json.h"

namespace engine {
class LayerColor;
}

namespace core {

class QYTipNode : public BaseNode {
public:
    static constexpr engine::Color4B kDimmed{0, 0, 0, 180};
    static constexpr engine::Color4B kClear{0, 0, 0, 0};

    explicit QYTipNode(bool showColor = true);

    // Building hook (see above); empty here.
    virtual void init() {}
    // Takes the dialog's configuration; returns the dialog when it builds itself here (the
    // confirm dialog), nothing in the base.
    virtual QYTipNode* setInfo(const engine::Json& cfg) { return nullptr; }
    // Runs just before closeSelf takes the dialog out of its parent.
    virtual void dispose() {}
    void closeSelf();

    [[nodiscard]] engine::LayerColor* getColorLayer() const { return colorLayer_; }

private:
    engine::LayerColor* colorLayer_ = nullptr;
};

}  // namespace core
