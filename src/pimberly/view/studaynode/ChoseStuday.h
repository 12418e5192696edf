#pragma once
// The study screen's choose panel: a framed strip with the white bear, the start button (opens
// the card chooser) and the test button (the test when the house's test is open, else the
// learn-first notice).
//
//   auto* panel = scene->addChild(std::make_unique<pim::ChoseStuday>(
//       pim::ChoseStuday::Config{.mark = 3, .callback = panelCallback}));
#include <functional>

#include "engine/scene/Node.h"

namespace engine {
class Armature;
class Button;
class Scale9Sprite;
}  // namespace engine

namespace pim {

class ChoseStuday : public engine::Node {
public:
    using PanelCallback = std::function<void(int mode, int cardIndex)>;
    static constexpr const char* kBearFile = "ani/happysad.ExportJson";
    static constexpr engine::Size kFrameSize{900, 300};
    static constexpr int kTestMode = 1;
    static constexpr int kLearnFirstForm = 5;

    struct Config {
        int mark = 1;  // houseIndex
        PanelCallback callback;
    };
    explicit ChoseStuday(Config cfg);

    void onTest();
    void onStart();

    [[nodiscard]] int getMark() const { return mark_; }
    [[nodiscard]] engine::Button* getTestButton() const { return testBtn_; }
    [[nodiscard]] engine::Button* getStartButton() const { return startBtn_; }
    [[nodiscard]] engine::Armature* getBear() const { return bear_; }

private:
    engine::Button* addButton(engine::Button* button, const char* label, void (ChoseStuday::*onClick)());

    int mark_;
    PanelCallback callback_;
    engine::Scale9Sprite* frame_ = nullptr;
    engine::Armature* bear_ = nullptr;
    engine::Button* testBtn_ = nullptr;
    engine::Button* startBtn_ = nullptr;
};

}  // namespace pim
