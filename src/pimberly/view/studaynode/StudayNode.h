#pragma once
// The spelling panel of the study screen: one card of a house at a time, its word as a row of
// slots with each letter's outline, and the word's letter tiles scattered below for the child
// to drag home. Each card is built twice (all outlines, then only some); then it is learnt and
// saved, celebrated, revealed and flown into the book button, and the next card comes. When
// the whole house is learnt and its test not yet announced, the test opens with a notice.
//
//   auto* study = scene->addChild(std::make_unique<pim::StudayNode>(
//       pim::StudayNode::Config{.mark = 3, .card = 1, .callback = panelCallback}));
//   study->toStudayNum(7);        // starts at card 7; the word scatters after 5 s
//   if (study->canmove) return;   // a learnt card is on its way to the book
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "nlohmann/json.hpp"
#include "pimberly/view/studaynode/SpellRules.h"

namespace engine {
class Armature;
class Button;
class LayerColor;
class Sprite;
struct Touch;
}  // namespace engine

namespace pim {

class Card;
class Words;

class StudayNode : public engine::Node {
public:
    // The study screen's panel callback: (mode, cardIndex); 3 is the choose panel.
    using PanelCallback = std::function<void(int mode, int cardIndex)>;

    static constexpr float kFirstOpeningDelay = 5.f;
    static constexpr float kNextOpeningDelay = 1.5f;
    static constexpr float kTouchHeight = 461;
    static constexpr engine::Size kFallbackSize{960, 460};
    static constexpr engine::Color3B kHintOff{128, 128, 128};
    static constexpr engine::Color3B kHintOn{255, 255, 255};
    static constexpr int kRowZ = 1;
    static constexpr int kTileZ = 99;
    static constexpr int kHeldTileZ = 1000;
    static constexpr int kRestingTileZ = 2;
    static constexpr int kTouchLayerZ = 10;
    static constexpr int kDragZ = 9999;

    struct Config {
        int mark = 1;  // houseIndex
        int card = 1;  // cardIndex
        PanelCallback callback;
    };
    explicit StudayNode(Config cfg);
    ~StudayNode() override;

    // The panel's steps.
    void enReadMe();
    void helpBtn();
    void doHelp();
    void initUI();
    void xCardInit();
    void xCardFlayTo();
    void MoveCardToBook();
    // The first tile in letter order of that letter that is not in a slot.
    [[nodiscard]] Words* findCardByNum(const std::string& letterId) const;
    // began / moved / ended / cancelled of the panel's touch layer, at the screen point.
    bool onTouchBegan(engine::Vec2 p);
    void onTouchMoved(engine::Vec2 p);
    void onTouchEnded(engine::Vec2 p);
    void onTouchCancelled();
    void gudgeWr();
    void wordSetPos(Words* tile, int slot, float moveTime);
    void reAnswer();
    void wordBgInit();
    void wordInifPos(float moveTime);
    void learnNextCard();
    void toStudayNum(int cardIndex);
    void onExit() override;

    // What the study screen and the tests read.
    [[nodiscard]] int getMark() const { return mark; }
    [[nodiscard]] int getCard() const { return card; }
    [[nodiscard]] int getLearnWordNum() const { return learnWordNum; }
    [[nodiscard]] int getRightTnum() const { return rightTnum; }
    [[nodiscard]] bool isHelpDisabled() const { return btnHelp; }
    [[nodiscard]] bool isTouchIgnored() const { return noTouch; }
    [[nodiscard]] bool isCardWaiting() const { return cardClick; }
    [[nodiscard]] const std::vector<SpellRules::Slot>& getSlots() const { return wordbg; }
    [[nodiscard]] const std::vector<Words*>& getTiles() const { return touchword; }
    [[nodiscard]] const std::vector<engine::Sprite*>& getOutlines() const { return worB; }
    [[nodiscard]] engine::Node* getRow() const { return bg_word; }
    [[nodiscard]] engine::Button* getHelpButton() const { return helpButton_; }
    [[nodiscard]] engine::Button* getSmallCard() const { return xCard; }
    [[nodiscard]] Card* getRevealCard() const { return revealCard_; }
    [[nodiscard]] engine::LayerColor* getRevealLayer() const { return rLayer; }
    [[nodiscard]] engine::Node* getTouchLayer() const { return touchLayer_; }
    [[nodiscard]] engine::Rect getTouchRect() const;
    [[nodiscard]] float openingDelay() const { return openingDelay_; }
    // A slot's centre and a tile's centre on the screen.
    [[nodiscard]] engine::Vec2 slotOnScreen(int slot) const;
    [[nodiscard]] engine::Vec2 tileOnScreen(const Words* tile) const;

    bool canmove = false;  // a learnt card is between its second pass and the book button

private:
    [[nodiscard]] const nlohmann::ordered_json& row() const;
    [[nodiscard]] std::string word() const;
    void setHelpEnabled(bool enabled);
    void playOpening();
    void scatterTile(Words* tile, float moveTime);
    void wiggle(Words* tile);
    void dropLoose(Words* tile, engine::Vec2 fingerInRow);
    void releaseDrag();
    void completeFirstPass();
    void completeSecondPass();
    void markCardLearnt();
    [[nodiscard]] int learntCount() const;
    void openTest();
    void showCelebration();
    void clearTimers();
    engine::Scheduler::Handle after(float delay, std::function<void()> fn);
    // The function, run only while the panel still exists.
    [[nodiscard]] std::function<void()> guarded(std::function<void()> fn) const;

    int mark;
    int card;
    PanelCallback callback;
    int learnWordNum = 0;
    int rightTnum = 0;
    int wordsNum = 0;
    std::vector<int> wordBgNum;
    std::vector<SpellRules::Slot> wordbg;
    std::vector<engine::Sprite*> slotImages_;
    std::vector<engine::Sprite*> worB;
    std::vector<Words*> touchword;
    bool btnHelp = true;
    bool noTouch = true;
    bool cardClick = false;
    bool secondPassPending_ = false;  // the first pass is complete and the second not set up yet
    engine::Node* bg_word = nullptr;
    engine::Button* xCard = nullptr;
    Card* revealCard_ = nullptr;
    engine::LayerColor* rLayer = nullptr;
    std::weak_ptr<void> rLayerLife_;
    engine::Armature* VcbEff = nullptr;
    std::string dragFile_;
    int card_i = -1;
    engine::Vec2 lastTouch_;
    engine::Size size_;
    engine::Button* helpButton_ = nullptr;
    engine::Node* touchLayer_ = nullptr;
    float openingDelay_ = kFirstOpeningDelay;
    engine::Scheduler::Handle opening_ = 0;
    std::vector<engine::Scheduler::Handle> timers_;
};

}  // namespace pim
