#pragma once
// The guide bubble: a speech panel with the bear and a picture of what the bear says. Form 1 is
// the study guide, form 2 the map and test guide. The caller plays the voice; closing the bubble
// (its button or a touch on the bear) silences every sound effect.
//
//   PimMusic.playEffect("music/dialogue_start.mp3", false);
//   showWin(std::make_unique<BabyTalk>(2));
#include "core/view/tip/QYTipNode.h"
#include "engine/scene/Scale9Sprite.h"

namespace engine {
class Armature;
}

namespace pim {

class BabyTalk : public core::QYTipNode {
public:
    static constexpr const char* kBearFile = "ani/happysad.ExportJson";

    explicit BabyTalk(int form);

    // Unregisters the bear's file, stops every sound effect and removes the bubble.
    void close();

    [[nodiscard]] engine::Scale9Sprite* getPanel() const { return panel_; }
    [[nodiscard]] engine::Armature* getBear() const { return bear_; }

private:
    engine::Scale9Sprite* panel_ = nullptr;
    engine::Armature* bear_ = nullptr;
    bool closed_ = false;
};

}  // namespace pim
