#pragma once
// An elliptical carousel seen at a slant: items stand on an ellipse around the carousel's
// position, the one at the front (the bottom by default) largest and drawn on top. A horizontal
// drag turns the ring one degree per point; when the finger lifts the ring snaps so that the
// item nearest the front stands exactly there, and the selection callback learns which it is.
// Touches are taken inside the ellipse's extent grown by a margin (80 points by default).
//
//   auto* ring = layer->addChild(std::make_unique<core::EPlayer>(core::EPlayer::readerOf<Badge>(), 6, 300,
//   80,
//                                                                engine::Vec2{512, 300}));
//   ring->onSelect([](core::EPnode* item) { engine::log(std::to_string(item->getIndex())); });
//   ring->selectTo(4);
#include <functional>
#include <memory>
#include <vector>

#include "core/components/EPnode.h"
#include "engine/scene/Scene.h"

namespace core {

class EPlayer : public engine::Layer {
public:
    // Makes item `index` (from 1) at `angle` on an ellipse of those half-axes around `pos`.
    using Reader = std::function<std::unique_ptr<EPnode>(int index, double angle, float lradius,
                                                         float sradius, engine::Vec2 pos)>;
    using SelectFun = std::function<void(EPnode* item)>;

    static constexpr double kDefaultStartAngle = 90;
    static constexpr float kDefaultMinc = 0.5f;
    static constexpr float kDefaultTouchMargin = 80;

    template <class T>
    [[nodiscard]] static Reader readerOf() {
        return [](int index, double angle, float lradius, float sradius, engine::Vec2 pos) {
            return std::make_unique<T>(index, angle, lradius, sradius, pos);
        };
    }

    EPlayer(Reader reader, int nums, float lradius, float sradius, engine::Vec2 pos,
            double sangle = kDefaultStartAngle, float minc = kDefaultMinc);

    void onSelect(SelectFun sfun) { _onSelect = std::move(sfun); }
    // The item of the last snap; before any, the item standing at the front when first asked.
    [[nodiscard]] EPnode* getCurSelect();
    [[nodiscard]] EPnode* getItemByIndex(int index) const;
    void selectTo(int index);

    // The items from the farthest from the front to the nearest.
    [[nodiscard]] const std::vector<EPnode*>& getItems() const { return readerT; }
    [[nodiscard]] double getFrontAngle() const { return _tangle; }
    void setTouchMargin(float margin) { touchMargin_ = margin; }

    // The steps of turning, ordering and snapping, usable on their own.
    void _changeRAngle(double amount);
    void _orderReader();
    void _moveToAngle();
    // A handler for items that only logs and claims; nothing installs it.
    bool _onReaderTouch(const std::string& eventName, const engine::Node* target);

private:
    void _initReader();
    void _initEvent();
    [[nodiscard]] double frontDistance(const EPnode* item) const;
    [[nodiscard]] bool atFront(const EPnode* item) const;
    [[nodiscard]] bool insideTouchArea(engine::Vec2 world) const;

    Reader _reader;
    int _nums;
    float _lradius;
    float _sradius;
    engine::Vec2 _cpos;
    double _sangle;
    double _tangle;
    float minc;
    std::vector<EPnode*> readerT;
    EPnode* _curSelect = nullptr;
    bool curSelectKnown_ = false;
    SelectFun _onSelect;
    engine::Vec2 lastTouch_;
    float touchMargin_ = kDefaultTouchMargin;
};

}  // namespace core
