#pragma once
// The map: a village 5530 map units wide that the child drags sideways, with the book button,
// and the settings button (or, in host mode, the way back to the host). Every visit builds a new
// scene; the scroll offset lives in the player record between visits.
//
//   engine::Director::instance().replaceScene(std::make_unique<MapScene>());
#include "core/base/BaseScene.h"

namespace engine {
class ScrollView;
class Button;
}  // namespace engine

namespace pim {

class MapNode;

class MapScene : public core::BaseScene {
public:
    static constexpr int kGuideForm = 2;

    MapScene();
    ~MapScene() override;

    void onEnter() override;
    void onExit() override;
    void toBook();
    void dispose();
    void updataFrame(float dt);

    [[nodiscard]] engine::ScrollView* getScroll() const { return scroll_; }
    [[nodiscard]] MapNode* getMapNode() const { return mapNode_; }
    [[nodiscard]] engine::Button* getBookButton() const { return book_; }
    [[nodiscard]] engine::Button* getSetButton() const { return set_; }
    [[nodiscard]] engine::Button* getBackButton() const { return back_; }

private:
    void backToHost();
    void showSettings();

    engine::ScrollView* scroll_ = nullptr;
    MapNode* mapNode_ = nullptr;
    engine::Button* book_ = nullptr;
    engine::Button* set_ = nullptr;
    engine::Button* back_ = nullptr;
};

}  // namespace pim
