#pragma once
// A demo scene for the rich label, opened by nothing: "创建" shows a label of twelve characters
// wrapped into a narrow row, "删除" takes it away.
//
//   engine::Director::instance().replaceScene(std::make_unique<core::testRichLabel>());
#include "engine/scene/Scene.h"

namespace engine {
class Button;
}

namespace core {

class RichLabel;

class testRichLabel : public engine::Scene {
public:
    static constexpr const char* kName = "testRichLabel";

    testRichLabel();

    void create();
    void remove();

    [[nodiscard]] RichLabel* getLabel() const { return label_; }
    [[nodiscard]] engine::Button* getCreateButton() const { return createBtn_; }
    [[nodiscard]] engine::Button* getRemoveButton() const { return removeBtn_; }

private:
    engine::Button* makeButton(const char* title, float x);

    RichLabel* label_ = nullptr;
    engine::Button* createBtn_ = nullptr;
    engine::Button* removeBtn_ = nullptr;
};

}  // namespace core
