#pragma once
// The title screen: a still landscape, an intro animation (runners, the rolling wheel, the title
// armature, three flying letters), the title music, and the overlay of the maker's other apps,
// shown by itself once a local calendar day and whenever the advert button is clicked. A click
// on the wheel opens the map. Named "MainScenes": the audio front plays the title music only on
// a scene of that name.
//
//   engine::Director::instance().replaceScene(std::make_unique<MainScenes>());
#include <array>
#include <string>

#include "core/base/BaseScene.h"
#include "engine/data/Json.h"
#include "engine/device/LocalDate.h"

namespace engine {
class Armature;
class Button;
class Sprite;
}  // namespace engine

namespace pim {

class GuangGaoLayer;

class MainScenes : public core::BaseScene {
public:
    static constexpr const char* kName = "MainScenes";
    // Every animation file the title may register; all are removed on leaving.
    static constexpr std::array<const char*, 8> kAnimationFiles{
        "ani/feia.ExportJson",  "ani/feib.ExportJson",  "ani/feic.ExportJson",  "ani/Login.ExportJson",
        "ani/zimua.ExportJson", "ani/zimub.ExportJson", "ani/zimuc.ExportJson", "ani/xiongpao.ExportJson",
    };
    static constexpr std::array<const char*, 4> kRunners{"zimua", "zimub", "zimuc", "xiongpao"};
    static constexpr int kTongLoopFrame = 40;

    MainScenes();

    void onEnter() override;
    void onExit() override;

    // Shows the overlay when it is due today, or always when guangOK is true.
    void offGuangGao(bool guangOK);
    // The other-apps page for a game id, with this platform's key and os type.
    void goOtherGame(int gameid);

    // The four stages of the intro animation.
    void abcRun();
    void lunziRun();
    void tongCome();
    void flayABC();
    void _onMovementEventCallFun(engine::Armature* armature, int movementType, const std::string& movementID);

    // Due when oldDay lacks a whole day, month or year, or differs from today in any of them.
    [[nodiscard]] static bool isNewDay(const engine::Json& oldDay, const engine::LocalDate& today);
    // The title's platform key and os type: "0" on iOS; the channel id with the channel SDK.
    [[nodiscard]] static std::string platformKey();
    [[nodiscard]] static std::string osType();

    [[nodiscard]] GuangGaoLayer* getGuangGaolayer() const { return guangGaolayer_; }
    [[nodiscard]] engine::Button* getAdvertButton() const { return advert_; }
    [[nodiscard]] engine::Button* getWheel() const { return wheel_; }
    [[nodiscard]] engine::Sprite* getWheelShadow() const { return shadow_; }
    [[nodiscard]] engine::Armature* getTong() const { return tong_; }
    [[nodiscard]] engine::Armature* getRunner(int i) const { return runners_.at(i - 1); }
    [[nodiscard]] engine::Armature* getLetter(int i) const { return letters_.at(i - 1); }

private:
    void buildLandscape();
    void moveRunner(int i, float distance, float duration);
    void closeGuangGao();
    void toMap();

    GuangGaoLayer* guangGaolayer_ = nullptr;
    engine::Button* advert_ = nullptr;
    engine::Button* wheel_ = nullptr;
    engine::Sprite* shadow_ = nullptr;
    engine::Armature* tong_ = nullptr;
    std::array<engine::Armature*, 4> runners_{};
    std::array<engine::Armature*, 3> letters_{};
};

}  // namespace pim
