#include "core/components/EPnode.h"

#include <cmath>
#include <numbers>

#include "engine/base/Log.h"

namespace core {

EPnode::EPnode(int index, double angle, float lradius, float sradius, engine::Vec2 pos)
    : _index(index), _angle(wrapAngle(angle)), _lradius(lradius), _sradius(sradius), _cpos(pos) {}

double EPnode::wrapAngle(double angle) {
    if (!std::isfinite(angle))
        return 0;
    double a = std::fmod(angle, 360.0);
    if (a < 0)
        a += 360.0;
    // A tiny negative wraps to 360 in floating point; it means 0.
    return a >= 360.0 ? 0.0 : a;
}

void EPnode::initEffect() {
    if (effectMade_)
        return;
    effectMade_ = true;
    auto made = _initEffect();
    if (!contentSize || !made) {
        engine::logError("[EPnode] ctor 请设置 contentSize");
        return;
    }
    effect = addChild(std::move(made));
    _updatePos();
}

void EPnode::updateAngle(double angle) {
    _angle = wrapAngle(angle);
    _updatePos();
}

engine::Vec2 EPnode::_mathPos() const {
    const double rad = _angle * std::numbers::pi / 180.0;
    return {static_cast<float>(std::cos(rad) * _lradius + _cpos.x),
            static_cast<float>(std::sin(rad) * _sradius + _cpos.y)};
}

void EPnode::_updatePos() {
    if (effect)
        effect->setPosition(_mathPos());
}

}  // namespace core
