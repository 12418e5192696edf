/*
 * Runs a picture quiz as a loop: forNextLAction sets a question, a tapped card reports to
 * giveResultByChose, and that scores the answer and schedules forNextLAction again. The cards and
 * two letter rows are built once and reused, the rows trading roles as one slides out and the
 * other in. xCardAllowClick is true while answers are refused, from an accepted tap until the next
 * row has settled. The timers sit in the Director's scheduler, not in the node, so they check the
 * life token, and closeScheduler cancels them on exit, on destruction and before a new run.
 */
#include "pimberly/view/studaynode/TestNode.h"

#include <algorithm>

#include "core/effect/ButtonEffect.h"
#include "core/global/Globals.h"
#include "engine/action/Actions.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/MovementEventType.h"
#include "engine/base/Log.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "pimberly/config/AssetNames.h"
#include "pimberly/config/ContentTables.h"
#include "pimberly/entity/Cardx.h"
#include "pimberly/entity/Words.h"
#include "pimberly/global/PimContext.h"
#include "pimberly/global/PimMusic.h"
#include "pimberly/view/PimButtons.h"
#include "pimberly/view/studaynode/StudyOutward.h"

namespace pim {

namespace {

using engine::Vec2;

constexpr const char* kPanelImage = "image/word/Lumo_UI2_frameBG1.png";
constexpr const char* kHelpImage = "image/word/ui2_W.png";
constexpr const char* kBearFile = "ani/happysad.ExportJson";
constexpr const char* kTick = "image/pm_r.png";
// Slots 1 to 5 belong to the timers of an answer, so the seconds counter must have its own.
constexpr int kSecondsSlot = 6;

engine::Size winSize() {
    return engine::Director::instance().getWinSize();
}
engine::Scheduler& scheduler() {
    return engine::Director::instance().getScheduler();
}

void playEffect(const std::string& name) {
    if (auto* music = P().PimMusic.get())
        music->playEffect(name, false);
}

void stopSounds() {
    if (auto* music = P().PimMusic.get())
        music->stopSounds();
}

// A field of a word row; a house or question without a row (bad input) reads as the fallback.
template <class T>
T rowField(int house, int question, const char* key, T fallback) {
    const auto& row = wordRow(house, question);
    // value() throws on JSON that is not an object, so a missing row is caught here and turned
    // into the fallback.
    if (!row.is_object()) {
        engine::logError("TestNode: 没有卡片 " + AssetNames::cardKey(house, question));
        return fallback;
    }
    return row.value(key, fallback);
}

// The word of a card key "H_C"; empty for a key that names no card.
std::string wordOfKey(const std::string& key) {
    const size_t cut = key.find('_');
    if (cut == std::string::npos)
        return {};
    try {
        const auto& row = wordRow(std::stoi(key.substr(0, cut)), std::stoi(key.substr(cut + 1)));
        return row.is_object() ? row.value("word", std::string()) : std::string();
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

TestNode::TestNode(Config cfg) : mark(cfg.mark), callback(std::move(cfg.callback)) {
    auto bg = engine::Sprite::create(kPanelImage);
    // Positions are fractions of this size, so a missing image must still give one: with the
    // 960x460 fallback the help button lands at 883.2, 414.
    bgSize = bg->hasImage() ? bg->getContentSize() : kFallbackSize;
    if (!bg->hasImage())
        engine::logError(std::string("TestNode: 没有面板图片 ") + kPanelImage + ", 用 960x460");
    setContentSize(bgSize);
    setAnchorPoint({0.5f, 0});
    bg->setAnchorPoint({0, 0});
    bg->setPosition(0, 0);
    bg_word = addChild(std::move(bg), 0);

    auto help = engine::Button::create(kHelpImage);
    help->setPosition(0.92f * bgSize.width, 0.9f * bgSize.height);
    engine::Button* helpButton = addChild(std::move(help), 0);
    if (auto* effect = core::G().ButtonEffect.get()) {
        effect->addClickEffect(helpButton, [this] { helpBtn(); });
    } else {
        PimButtons::addClick(helpButton, [this] { helpBtn(); });
    }

    engine::ArmatureDataManager::instance().addArmatureFileInfo(kBearFile);
    auto bear = engine::Armature::create("happysad");
    bear->setPosition(0.3f * bgSize.width, 0.9f * bgSize.height);
    Bear = addChild(std::move(bear), -1);
    Bear->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature* a, int type, const std::string& id) {
            _onMovementEventCallFun(a, type, id);
        });
    Bear->getAnimation()->play("happy", -1, 0);
    helpNums = 1;
}

TestNode::~TestNode() {
    closeScheduler();
}

// --- hint ---

void TestNode::helpBtn() {
    // The count starts at 1 and rises with each press, so presses at 1, 2 and 3 pass and the
    // fourth is refused until an answer sets it back to 1.
    if (helpNums > kMaxHints)
        return;
    ++helpNums;
    doHelp();
}

void TestNode::doHelp() {
    // Cards stand in slot order, so the leftmost unopened wrong card is turned. onOpen makes the
    // next hint pass it over; forNextLAction clears it again.
    for (Cardx* c : xCard) {
        if (c != rightCard && !c->onOpen) {
            c->onOpen = true;
            c->helpGoBackFace();
            return;
        }
    }
}

void TestNode::_onMovementEventCallFun(engine::Armature* armature, int type, const std::string& movementId) {
    const bool ended = type == static_cast<int>(engine::MovementEventType::COMPLETE) ||
                       type == static_cast<int>(engine::MovementEventType::LOOP_COMPLETE);
    // Outside the hold after an answer each movement plays once and the bear stands still.
    if (ended && !actions && armature)
        armature->getAnimation()->stop();
}

void TestNode::bearPlays(const std::string& movement) {
    if (Bear)
        Bear->getAnimation()->play(movement);
}

// --- questions ---

std::string TestNode::questionKey(int n) const {
    return AssetNames::cardKey(mark, n);
}

std::vector<std::string> TestNode::initWords(const std::string& marks) {
    return wrongKeys(marks, pimRandom());
}

std::vector<std::string> TestNode::wrongKeys(const std::string& marks, engine::Random& random) {
    // A word that stands in two houses ("orange") has two pictures: neither may be a wrong card.
    const std::string word = wordOfKey(marks);
    std::vector<std::string> wrong;
    // Draws until three keys pass. For question 3_5, a draw of 3_5 itself, of a key already taken
    // or of another card with the same word is thrown away, so enough other cards must qualify.
    while (wrong.size() < 3) {
        const int house = random.next(1, kWrongHouses);
        const int card = random.next(1, kQuestions);
        const std::string key = AssetNames::cardKey(house, card);
        if (key != marks && std::find(wrong.begin(), wrong.end(), key) == wrong.end() &&
            (word.empty() || wordOfKey(key) != word))
            wrong.push_back(key);
    }
    return wrong;
}

// Slots count from 1, the array from 0. With rightSlot 2 and wrong keys A, B, C the result is A,
// right, B, C; too few wrong keys leave slots empty.
std::array<std::string, 4> TestNode::placeKeys(const std::string& right,
                                               const std::vector<std::string>& wrong, int rightSlot) {
    std::array<std::string, 4> keys;
    size_t next = 0;
    for (int slot = 1; slot <= 4; ++slot) {
        if (slot == rightSlot) {
            keys[slot - 1] = right;
        } else if (next < wrong.size()) {
            keys[slot - 1] = wrong[next++];
        }
    }
    return keys;
}

std::array<std::string, 4> TestNode::drawQuestion(int n) {
    const std::string key = questionKey(n);
    const int rightSlot = pimRandom().next(1, 4);
    engine::log("···  cardKey = " + key + " slot " + std::to_string(rightSlot));
    return placeKeys(key, initWords(key), rightSlot);
}

void TestNode::clearRow(engine::Node* row) {
    row->removeAllChildren();
    row->setContentSize({});
}

void TestNode::buildRow(engine::Node* row, int question) {
    clearRow(row);
    const auto letters = rowField(mark, question, "mark", nlohmann::ordered_json::array());
    float width = 0;
    for (const auto& id : letters) {
        auto tile = std::make_unique<Words>(id.is_string() ? id.get<std::string>() : std::string());
        tile->setAnchorPoint({0.5f, 0.5f});
        // The width is added before the tile is placed, so a tile's centre sits at the running
        // total: three tiles 60 wide stand at 60, 120 and 180 in a row 180 wide.
        width += tile->getContentSize().width;
        tile->setPosition(width, 50);
        row->addChild(std::move(tile));
    }
    row->setContentSize({width, 80});
    row->setAnchorPoint({0.5f, 0.5f});
    // Filed under the row's present role, not its node, so the two entries must be swapped
    // whenever wordNode and wordNo2 are.
    rowQuestion_[row == wordNode ? 0 : 1] = question;
}

void TestNode::onRowTouched(engine::Node* row) {
    stopSounds();
    const int question = rowQuestion_[row == wordNode ? 0 : 1];
    playEffect(AssetNames::wordSound(rowField(mark, question, "word", std::string())));
    row->setScale(1.1f);
    row->runAction(engine::ScaleTo::create(0.3f, 1));
}

void TestNode::initLadyBug() {
    const Vec2 parked{-winSize().width / 2, bgSize.height - 80};
    for (engine::Node** slot : {&wordNode, &wordNo2}) {
        *slot = addChild(engine::Node::create(), kRowZ);
        engine::Node* row = *slot;
        // Both rows get a listener because they trade roles; the comparison with wordNode is made
        // at touch time, so only the row now in that role speaks.
        auto listener = std::make_shared<engine::TouchListener>();
        // Acts at the touch's start and leaves it to the nodes beneath.
        listener->onBegan = [this, row](const engine::Touch& t) {
            if (row == wordNode && row->isVisibleInTree() && row->hitTest(t.location))
                onRowTouched(row);
            return false;
        };
        row->addTouchListener(std::move(listener));
    }
    wordNum = 1;
    buildRow(wordNode, 1);
    wordNode->setPosition(0.5f * bgSize.width, bgSize.height - 80);
    wordNo2->setPosition(parked);
    initXCode();
}

// Runs once; later questions give the same cards new keys through goAroundForNectCard. wrongKeys
// never returns the question's own key, so exactly one card matches and becomes rightCard.
void TestNode::initXCode() {
    const auto keys = drawQuestion(wordNum);
    for (size_t s = 0; s < keys.size(); ++s) {
        auto card =
            std::make_unique<Cardx>(Cardx::Config{keys[s], [this](Cardx* c) { giveResultByChose(c); }});
        card->setPosition(kCardX[s], kCardY);
        xCard.push_back(addChild(std::move(card), 0));
        if (keys[s] == questionKey(wordNum))
            rightCard = xCard.back();
    }
    xCardAllowClick = false;
}

void TestNode::startSecondsCount() {
    if (hand[kSecondsSlot])
        scheduler().unschedule(hand[kSecondsSlot]);
    std::weak_ptr<void> life = lifeToken();
    hand[kSecondsSlot] = scheduler().scheduleRepeat(
        [this, life](float) {
            if (!life.expired())
                ++tnums;
        },
        1.0f);
}

// Only the presence of num counts, not its value: 0 and 7 both start at question 1. Without it the
// next question follows, or the result after the last.
void TestNode::forNextLAction(std::optional<int> num) {
    if (num) {
        // A run starts clean: nothing of an earlier run may fire into it.
        closeScheduler();
        // Zero, because the step below raises wordNum to 1; on the first run initLadyBug sets 1
        // itself and that step is not reached.
        wordNum = rnums = wnums = tnums = 0;
        startSecondsCount();
        if (xCard.empty()) {
            initLadyBug();
            return;
        }
    }

    ++wordNum;
    // After question 15 wordNum becomes 16 and the run ends here. Coming from an answer,
    // xCardAllowClick is still true, so the cards take no more answers behind the result.
    if (wordNum > kQuestions) {
        playEffect("music/dialogue_testfinish.mp3");
        StudyOutward::showResult(mark, callback, rnums, wnums, tnums);
        return;
    }
    // Closed while it comes in, whatever the question before it: a run left open must not let
    // the old faces be chosen while they turn.
    xCardAllowClick = true;
    for (Cardx* c : xCard)
        c->notClick = false;
    const auto keys = drawQuestion(wordNum);
    for (size_t s = 0; s < xCard.size(); ++s) {
        xCard[s]->goAroundForNectCard(keys[s], static_cast<int>(s) + 1);
        if (keys[s] == questionKey(wordNum))
            rightCard = xCard[s];
        xCard[s]->onOpen = false;
    }

    const float y = bgSize.height - 80;
    const Vec2 parked{-winSize().width / 2, y};
    engine::Node* shown = wordNode;
    engine::Node* coming = wordNo2;
    // Drops a slide still under way together with its closing call, so a late swap cannot exchange
    // the rows in the middle of this question.
    shown->stopAllActions();
    coming->stopAllActions();
    buildRow(coming, wordNum);
    coming->setPosition(parked);
    shown->runAction(engine::Sequence::create(engine::MoveTo::create(0.5f, {2 * bgSize.width, y}),
                                              engine::CallFunc::create([this, shown, parked] {
                                                  clearRow(shown);
                                                  shown->setPosition(parked);
                                              })));
    // The new row is in place at 0.5 s and the question opens at 1.1 s (0.5 + 0.6). Until then
    // wordNode still names the old row, so a touch on the new one says nothing.
    coming->runAction(engine::Sequence::create(engine::MoveTo::create(0.5f, {0.5f * bgSize.width, y}),
                                               engine::DelayTime::create(0.6f),
                                               engine::CallFunc::create([this] {
                                                   std::swap(wordNode, wordNo2);
                                                   std::swap(rowQuestion_[0], rowQuestion_[1]);
                                                   xCardAllowClick = false;
                                               })));
}

// --- answers ---

void TestNode::putTick(Cardx* card) {
    engine::Node* face = card ? card->getFace() : nullptr;
    if (!face)
        return;
    auto tick = engine::Sprite::create(kTick);
    const engine::Size s = face->getContentSize();
    tick->setPosition(s.width / 2, s.height / 2);
    face->addChild(std::move(tick), 10);  // goes with the face when the card turns
}

void TestNode::giveResultByChose(Cardx* card) {
    for (Cardx* c : xCard)
        c->notClick = false;
    if (xCardAllowClick) {
        engine::log("···动画中 不能点击");
        return;
    }
    xCardAllowClick = true;
    if (card == rightCard) {
        ++rnums;
        playEffect("music/dialogue_right.mp3");
        for (Cardx* c : xCard) {
            if (c != card)
                c->goAround();
        }
        putTick(card);
        bearPlays("happy");
        after(1, 1.5f, [this] { bearPlays("zhengchang"); });
        after(2, 3.0f, [this] { forNextLAction(); });
    } else {
        ++wnums;
        playEffect("music/dialogue_wrong.mp3");
        bearPlays("sad");
        if (card && card->getFace())
            card->getFace()->setColor(kWrongTint);
        putTick(rightCard);
        after(3, 3.0f, [this] { forNextLAction(); });
        after(4, 1.5f, [this] { bearPlays("zhengchang"); });
    }
    // While this is true _onMovementEventCallFun does not stop the bear. The next question opens
    // 4.1 s after the answer (3.0 + 1.1), so a quick child can answer again within the 5 s.
    actions = true;
    after(5, 5.0f, [this] { actions = false; });
    helpNums = 1;
}

// --- timers ---

void TestNode::after(int slot, float delay, std::function<void()> fn) {
    auto& s = scheduler();
    // Drops handles that have already fired, so pending_ does not grow over a run.
    std::erase_if(pending_, [&s](engine::Scheduler::Handle h) { return !s.isScheduled(h); });
    std::weak_ptr<void> life = lifeToken();
    const auto handle = s.scheduleOnce(
        [life, fn = std::move(fn)] {
            if (!life.expired())
                fn();
        },
        delay);
    // Overwrites the slot without cancelling its old timer. An answer 4.5 s after the last one
    // replaces handle 5 before that timer fires, and then only pending_ can still cancel it.
    hand[static_cast<size_t>(slot)] = handle;
    pending_.push_back(handle);
}

void TestNode::closeScheduler() {
    // The destructor can run when no Director is installed, and then there is no scheduler to ask.
    if (!engine::Director::installed())
        return;
    auto& s = scheduler();
    // The seconds counter stands only in hand, the answer timers in pending_ as well, so both are
    // emptied; a second call then finds nothing to cancel.
    for (int slot = 1; slot <= 10; ++slot) {
        if (hand[static_cast<size_t>(slot)])
            s.unschedule(hand[static_cast<size_t>(slot)]);
        hand[static_cast<size_t>(slot)] = 0;
    }
    // Earlier answers' timers too: an answer within 5 s of another leaves its hold timer behind.
    for (auto h : pending_)
        s.unschedule(h);
    pending_.clear();
}

void TestNode::onExit() {
    engine::Node::onExit();
    engine::ArmatureDataManager::instance().removeArmatureFileInfo(kBearFile);
    // Leaving the scene ends the run: entering again restarts no timer, so a new run needs
    // forNextLAction with a number.
    closeScheduler();
}

}  // namespace pim
