#pragma once
// The map's content inside the map scene's scroll view: ground, grass, roads and end sign, with
// the house layer on top. 5530 × 768 map units from the bottom-left corner. Each frame it moves
// the two screen-sized backgrounds so that the part of the map under the screen stays covered.
//
//   auto* node = scroll->addChild(std::make_unique<MapNode>());
//   node->setPScroll(scroll);
//   node->onEveryFrame(dt);
#include <memory>
#include <optional>

#include "engine/scene/Node.h"

namespace engine {
class ScrollView;
class Scale9Sprite;
}  // namespace engine

namespace pim {

class MapHoseLayer;

class MapNode : public engine::Node {
public:
    static constexpr float kMapWidth = 5530;
    static constexpr float kMapHeight = 768;
    static constexpr float kJunctionX = 2600;
    static constexpr float kRightStart = 3000;
    static constexpr float kRightFollow = 2800;

    // Where the rule puts the backgrounds for a scrolled distance s on a screen w wide; nothing
    // for a background the rule leaves where it is. makeRight: the right one is needed now.
    struct Placement {
        std::optional<float> leftX;
        std::optional<float> rightX;
    };
    [[nodiscard]] static Placement placeBackgrounds(float s, float w);

    MapNode();

    void setPScroll(engine::ScrollView* scroll) { pscroll = scroll; }
    [[nodiscard]] engine::ScrollView* getPScroll() const { return pscroll; }
    // The scroll view's content x, 0 without a view.
    [[nodiscard]] float scrollOffset() const;
    void onEveryFrame(float dt);

    [[nodiscard]] MapHoseLayer* getHoseLayer() const { return hoseLayer; }
    [[nodiscard]] engine::Scale9Sprite* leftBackground() const { return leftBg_; }
    [[nodiscard]] engine::Scale9Sprite* rightBackground() const { return rightBg_; }

    MapHoseLayer* hoseLayer = nullptr;
    engine::ScrollView* pscroll = nullptr;

private:
    void buildContent();
    engine::Scale9Sprite* makeRightBackground();

    float screenWidth_ = 1024;
    engine::Scale9Sprite* leftBg_ = nullptr;
    engine::Node* junction_ = nullptr;
    engine::Scale9Sprite* rightBg_ = nullptr;
};

}  // namespace pim
