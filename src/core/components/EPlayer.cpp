#include "core/components/EPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/input/TouchListener.h"

namespace core {
namespace {

constexpr double kSameAngle = 1e-6;  // turning sums leave rounding crumbs

}  // namespace

EPlayer::EPlayer(Reader reader, int nums, float lradius, float sradius, engine::Vec2 pos, double sangle,
                 float minc)
    : _reader(std::move(reader)),
      _nums(std::max(nums, 0)),
      _lradius(lradius),
      _sradius(sradius),
      _cpos(pos),
      _sangle(sangle),
      _tangle(360 - sangle),
      minc(minc) {
    if (nums < 0)
        engine::logError("EPlayer: 数量不能为负: " + std::to_string(nums));
    if (!_reader)
        _reader = readerOf<EPnode>();
    _initReader();
    _initEvent();
    setContentSize({lradius, sradius});
    setPosition(pos);
    _orderReader();
}

void EPlayer::_initReader() {
    if (_nums == 0)
        return;
    const double spacing = 360.0 / _nums;
    for (int k = 1; k <= _nums; ++k) {
        auto made = _reader(k, (k - 1) * spacing - _sangle, _lradius, _sradius, {0, 0});
        if (!made) {
            engine::logError("EPlayer: 第" + std::to_string(k) + "项没有生成");
            continue;
        }
        made->initEffect();
        EPnode* item = addChild(std::move(made));
        if (atFront(item))
            item->_onSelect();
        else
            item->_onUnSelect();
        readerT.push_back(item);
    }
}

void EPlayer::_initEvent() {
    auto listener = std::make_shared<engine::TouchListener>();
    listener->onBegan = [this](const engine::Touch& t) {
        if (!isVisibleInTree() || !insideTouchArea(t.location))
            return false;
        lastTouch_ = t.location;
        return true;
    };
    listener->onMoved = [this](const engine::Touch& t) {
        const float dx = t.location.x - lastTouch_.x;
        const float centreY = convertToWorldSpace({0, 0}).y;
        // Above the centre the near side of the ring moves against the finger.
        _changeRAngle(t.location.y >= centreY ? -dx : dx);
        lastTouch_ = t.location;
    };
    listener->onEnded = [this](const engine::Touch&) { _moveToAngle(); };
    addTouchListener(std::move(listener));
}

bool EPlayer::insideTouchArea(engine::Vec2 world) const {
    const engine::Vec2 p = convertToNodeSpace(world);
    return std::abs(p.x) <= _lradius + touchMargin_ && std::abs(p.y) <= _sradius + touchMargin_;
}

// Measured along the circle: by the plain difference of the two angles an item just past 0
// would count as far from a front near 360, and draw beneath items farther back.
double EPlayer::frontDistance(const EPnode* item) const {
    const double d = std::abs(_tangle - item->getAngle());
    return d > 180 ? 360 - d : d;
}

bool EPlayer::atFront(const EPnode* item) const {
    return frontDistance(item) < kSameAngle;
}

void EPlayer::_changeRAngle(double amount) {
    for (auto* item : readerT)
        item->updateAngle(item->getAngle() + amount);
    _orderReader();
}

void EPlayer::_orderReader() {
    std::stable_sort(readerT.begin(), readerT.end(), [this](const EPnode* a, const EPnode* b) {
        return frontDistance(a) > frontDistance(b);
    });
    int z = 1;
    for (auto* item : readerT) {
        item->setLocalZOrder(z++);
        const double d = frontDistance(item);
        const double s = std::max((180 - d) / 180 * 0.5, 0.05);
        item->setScale(static_cast<float>(s + minc));
    }
}

void EPlayer::_moveToAngle() {
    EPnode* chosen = nullptr;
    for (auto* item : readerT)
        if (!chosen || frontDistance(item) < frontDistance(chosen))
            chosen = item;
    if (!chosen)
        return;
    const double amount = _tangle - chosen->getAngle();
    if (amount != 0)
        _changeRAngle(amount);
    for (auto* item : readerT) {
        if (atFront(item))
            item->_onSelect();
        else
            item->_onUnSelect();
    }
    _curSelect = chosen;
    curSelectKnown_ = true;
    if (_onSelect)
        _onSelect(chosen);
}

EPnode* EPlayer::getCurSelect() {
    if (!curSelectKnown_) {
        curSelectKnown_ = true;
        auto it =
            std::find_if(readerT.begin(), readerT.end(), [this](const EPnode* i) { return atFront(i); });
        _curSelect = it != readerT.end() ? *it : nullptr;
    }
    return _curSelect;
}

EPnode* EPlayer::getItemByIndex(int index) const {
    auto it = std::find_if(readerT.begin(), readerT.end(),
                           [index](const EPnode* i) { return i->getIndex() == index; });
    return it != readerT.end() ? *it : nullptr;
}

void EPlayer::selectTo(int index) {
    const EPnode* item = getItemByIndex(index);
    if (!item)
        engine::logError("EPlayer:selectTo 没有这一项: " + std::to_string(index));
    const double amount = item ? _tangle - item->getAngle() : 0;
    if (amount != 0)
        _changeRAngle(amount);
    _moveToAngle();
}

bool EPlayer::_onReaderTouch(const std::string& eventName, const engine::Node* target) {
    engine::log("EPlayer:_onReaderTouch " + eventName + " " +
                (target ? target->getName() : std::string("nil")));
    return true;
}

}  // namespace core
