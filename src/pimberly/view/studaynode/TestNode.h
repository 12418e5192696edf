#pragma once
// The picture test of a house: 15 questions, the house's words in list order, each shown as a
// row of letter tiles over four picture cards of which one is right. A white bear is glad or
// sad, a tick marks the right card, and 3 s later the next question flips in. After the 15th
// the result dialog shows the right and wrong answers and the seconds taken.
//
//   auto* test = scene->addChild(std::make_unique<pim::TestNode>(pim::TestNode::Config{3, panel}));
//   test->forNextLAction(0);   // a run from question 1
//   test->closeScheduler();    // the child leaves the test
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace engine {
class Armature;
class Button;
class Sprite;
}  // namespace engine

namespace pim {

class Cardx;

class TestNode : public engine::Node {
public:
    using PanelCallback = std::function<void(int mode, int cardIndex)>;

    static constexpr int kQuestions = 15;
    static constexpr int kMaxHints = 3;
    static constexpr int kWrongHouses = 8;  // wrong cards come from houses 1 to 8
    static constexpr std::array<float, 4> kCardX{135, 365, 595, 825};
    static constexpr float kCardY = 184.4f;
    static constexpr int kRowZ = 100;
    static constexpr engine::Color3B kWrongTint{156, 156, 156};
    static constexpr engine::Size kFallbackSize{960, 460};

    struct Config {
        int mark = 1;  // houseIndex
        int card = 1;  // the study screen hands it to every panel; the test does not use it
        PanelCallback callback;
    };
    explicit TestNode(Config cfg);
    ~TestNode() override;

    void helpBtn();
    void doHelp();
    void _onMovementEventCallFun(engine::Armature* armature, int type, const std::string& movementId);
    void initLadyBug();
    void initXCode();
    // Three wrong card keys for the question's key, from houses 1 to 8, all different, none
    // carrying the question's word.
    [[nodiscard]] std::vector<std::string> initWords(const std::string& marks);
    void giveResultByChose(Cardx* card);
    // With a number: a new run from question 1. Without: the next question.
    void forNextLAction(std::optional<int> num = std::nullopt);
    void closeScheduler();
    void onExit() override;

    // initWords with a given random source.
    [[nodiscard]] static std::vector<std::string> wrongKeys(const std::string& marks, engine::Random& random);
    // The four keys of a question, slots 1 to 4: the right key in its slot, the wrong keys in
    // drawing order in the others from the left.
    [[nodiscard]] static std::array<std::string, 4> placeKeys(const std::string& right,
                                                              const std::vector<std::string>& wrong,
                                                              int rightSlot);

    [[nodiscard]] int getWordNum() const { return wordNum; }
    [[nodiscard]] int getRnums() const { return rnums; }
    [[nodiscard]] int getWnums() const { return wnums; }
    [[nodiscard]] int getTnums() const { return tnums; }
    [[nodiscard]] int getHelpNums() const { return helpNums; }
    [[nodiscard]] bool isQuestionClosed() const { return xCardAllowClick; }
    [[nodiscard]] bool isHeld() const { return actions; }
    [[nodiscard]] const std::vector<Cardx*>& getCards() const { return xCard; }
    [[nodiscard]] Cardx* getRightCard() const { return rightCard; }
    [[nodiscard]] engine::Node* getWordRow() const { return wordNode; }
    [[nodiscard]] engine::Node* getSpareRow() const { return wordNo2; }
    [[nodiscard]] engine::Armature* getBear() const { return Bear; }
    [[nodiscard]] engine::Size getBgSize() const { return bgSize; }

private:
    // Draws the right slot and the wrong keys of question `n` and returns the slots' keys.
    [[nodiscard]] std::array<std::string, 4> drawQuestion(int n);
    void buildRow(engine::Node* row, int question);
    void clearRow(engine::Node* row);
    void onRowTouched(engine::Node* row);
    void startSecondsCount();
    void putTick(Cardx* card);
    void bearPlays(const std::string& movement);
    // A one-shot global timer into handle slot `slot` (1 to 5).
    void after(int slot, float delay, std::function<void()> fn);
    [[nodiscard]] std::string questionKey(int n) const;

    int mark;
    PanelCallback callback;
    engine::Sprite* bg_word = nullptr;
    engine::Size bgSize;
    engine::Armature* Bear = nullptr;
    int wordNum = 0;
    engine::Node* wordNode = nullptr;
    engine::Node* wordNo2 = nullptr;
    std::array<int, 2> rowQuestion_{0, 0};  // the question each row shows: [0] wordNode, [1] wordNo2
    std::vector<Cardx*> xCard;
    Cardx* rightCard = nullptr;
    bool xCardAllowClick = false;
    int rnums = 0, wnums = 0, tnums = 0;
    int helpNums = 1;
    bool actions = false;
    std::array<engine::Scheduler::Handle, 11> hand{};  // slots 1 to 10 used as numbered
    std::vector<engine::Scheduler::Handle> pending_;   // every timer not yet cancelled
};

}  // namespace pim
