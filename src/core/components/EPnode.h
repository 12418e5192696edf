#pragma once
// An item of the elliptical carousel: it knows its number and its angle (degrees counter-clockwise
// from the ellipse's right end, kept in [0, 360)) and moves its visual onto the ellipse around
// the centre it was given. The node itself stays at the carousel's origin; the carousel scales
// it, so a smaller item's visual lies proportionally nearer the centre. A subclass makes the
// visual in _initEffect (setting contentSize) and gives the look of being at the front in
// _onSelect / _onUnSelect. A constructor cannot reach an override, so the visual is made by
// initEffect(), which the carousel calls on every item it makes.
//
//   class Badge : public core::EPnode {
//       using EPnode::EPnode;
//       std::unique_ptr<engine::Node> _initEffect() override { contentSize = {80, 80}; return
//       Sprite::create("b.png"); }
//   };
#include <memory>
#include <optional>

#include "core/base/BaseNode.h"

namespace core {

class EPnode : public BaseNode {
public:
    EPnode(int index, double angle, float lradius, float sradius, engine::Vec2 pos = {});

    // Makes the visual once and places it; without a contentSize it logs and shows nothing.
    void initEffect();
    void updateAngle(double angle);

    [[nodiscard]] int getIndex() const { return _index; }
    [[nodiscard]] double getAngle() const { return _angle; }
    [[nodiscard]] engine::Node* getEffect() const { return effect; }
    // Where the visual stands now, in the item's own space.
    [[nodiscard]] engine::Vec2 _mathPos() const;

    virtual void _onSelect() {}
    virtual void _onUnSelect() {}

    // An angle taken into [0, 360).
    [[nodiscard]] static double wrapAngle(double angle);

protected:
    // Makes the visual and sets contentSize; the base makes nothing.
    virtual std::unique_ptr<engine::Node> _initEffect() { return nullptr; }
    void _updatePos();

    std::optional<engine::Size> contentSize;

private:
    int _index;
    double _angle;
    float _lradius;
    float _sradius;
    engine::Vec2 _cpos;
    engine::Node* effect = nullptr;
    bool effectMade_ = false;
};

}  // namespace core
