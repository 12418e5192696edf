/*
 * Runs one card of the spelling panel from an empty row to the flight into the book, then starts
 * the next. learnNextCard rebuilds the row through initUI, and playOpening scatters the tiles and
 * unlocks touch. A tile reaches a slot only through wordSetPos, by drag or by hint, and gudgeWr
 * then moves the card through its two passes. wordbg, worB and touchword share one index per
 * letter and describe nodes under bg_word, so the row and the lists must be dropped together.
 * Delayed steps run as actions or scheduler calls, wrapped in guarded() where the panel may go
 * before them.
 */
#include "pimberly/view/studaynode/StudayNode.h"

#include <algorithm>

#include "core/effect/ButtonEffect.h"
#include "core/global/Globals.h"
#include "core/util/GFuncs.h"
#include "engine/action/Actions.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/input/TouchListener.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "pimberly/config/AssetNames.h"
#include "pimberly/config/ContentTables.h"
#include "pimberly/data/info/PimPlayer.h"
#include "pimberly/entity/Card.h"
#include "pimberly/entity/Words.h"
#include "pimberly/global/PimContext.h"
#include "pimberly/global/PimMusic.h"
#include "pimberly/view/PimButtons.h"
#include "pimberly/view/studaynode/StudyOutward.h"
#include "pimberly/view/studaynode/TimedSteps.h"

namespace pim {

namespace {

using engine::Vec2;

constexpr const char* kPanelImage = "image/word/Lumo_UI2_frameBG1.png";
constexpr const char* kSlotImage = "image/word/Lumo_UI2_frameBG1_1.png";
constexpr const char* kReadMeImage = "image/word/ui2_Z.png";
constexpr const char* kHelpImage = "image/word/ui2_W.png";
constexpr const char* kStudyFinish = "music/dialogue_studyfinish.mp3";

engine::Size winSize() {
    return engine::Director::instance().getWinSize();
}

void playEffect(const std::string& name) {
    if (auto* music = P().PimMusic.get())
        music->playEffect(name, false);
}

void stopSounds() {
    if (auto* music = P().PimMusic.get())
        music->stopSounds();
}

// The button gets its handler through the shared ButtonEffect when there is one and through
// PimButtons otherwise. The handlers passed in this file capture the panel unguarded; the buttons
// they sit on are all nodes beneath it.
void addClick(engine::Button* button, std::function<void()> fn) {
    if (auto* effect = core::G().ButtonEffect.get()) {
        effect->addClickEffect(button, std::move(fn));
    } else {
        PimButtons::addClick(button, std::move(fn));
    }
}

// Sets entry `house` of a flag list (element house - 1), padding the list with false.
void setFlag(engine::Json& list, int house) {
    if (house < 1)
        return;
    // Anything that is not an array is replaced by an empty one, since the padding and the index
    // below need a list. House 3 on an empty list ends as false, false, true.
    if (!list.is_array())
        list = engine::Json::array();
    while (list.size() < static_cast<size_t>(house))
        list.push_back(false);
    list[static_cast<size_t>(house - 1)] = true;
}

// Each pair of moves cancels out, so the row ends where it began. Two bobs last 0.4 s after the
// wait, and the timed steps started beside them are set to that length.
std::unique_ptr<engine::Sequence> bobs(float wait, int times) {
    // Down 50 and back up, 0.1 s each way, `times` over.
    std::vector<std::unique_ptr<engine::FiniteTimeAction>> list;
    if (wait > 0)
        list.push_back(engine::DelayTime::create(wait));
    for (int i = 0; i < times; ++i) {
        list.push_back(engine::MoveBy::create(0.1f, {0, -50}));
        list.push_back(engine::MoveBy::create(0.1f, {0, 50}));
    }
    return engine::Sequence::create(std::move(list));
}

}  // namespace

StudayNode::StudayNode(Config cfg) : mark(cfg.mark), card(cfg.card), callback(std::move(cfg.callback)) {
    auto bg = engine::Sprite::create(kPanelImage);
    // The image decides the panel's size, with a fallback when it is missing, because the slot
    // row, the buttons and the touch area are all computed from size_.
    size_ = bg->hasImage() ? bg->getContentSize() : kFallbackSize;
    if (!bg->hasImage())
        engine::logError(std::string("StudayNode: 没有面板图片 ") + kPanelImage + ", 用 960x460");
    setContentSize(size_);
    setAnchorPoint({0.5f, 0});
    bg->setAnchorPoint({0, 0});
    bg->setPosition(0, 0);
    engine::Sprite* back = addChild(std::move(bg));

    auto readMe = engine::Button::create(kReadMeImage);
    readMe->setPosition(70, 0.9f * size_.height);
    addClick(back->addChild(std::move(readMe)), [this] { enReadMe(); });

    auto help = engine::Button::create(kHelpImage);
    help->setPosition(0.92f * size_.width, 0.9f * size_.height);
    helpButton_ = back->addChild(std::move(help));
    addClick(helpButton_, [this] { helpBtn(); });
    setHelpEnabled(false);

    bg_word = addChild(engine::Node::create(), kRowZ);

    // Over everything, from the panel's left edge rightwards: it sees every touch before the rest
    // of the panel and leaves it to the nodes beneath. A dialog in front hides it.
    auto layer = engine::Node::create();
    layer->setContentSize(winSize());
    layer->setPosition(0, 0);
    touchLayer_ = addChild(std::move(layer), kTouchLayerZ);
    auto listener = std::make_shared<engine::TouchListener>();
    listener->capture = true;
    listener->swallow = false;
    listener->onBegan = [this](const engine::Touch& t) {
        return touchLayer_->hitTest(t.location) && onTouchBegan(t.location);
    };
    listener->onMoved = [this](const engine::Touch& t) { onTouchMoved(t.location); };
    listener->onEnded = [this](const engine::Touch& t) { onTouchEnded(t.location); };
    listener->onCancelled = [this](const engine::Touch&) { onTouchCancelled(); };
    touchLayer_->addTouchListener(std::move(listener));
}

StudayNode::~StudayNode() {
    clearTimers();
}

// --- buttons ---

void StudayNode::enReadMe() {
    stopSounds();
    playEffect(AssetNames::cardVoice(mark, card));
}

// btnHelp is true while hints are off. The button itself is only tinted, so its clicks still
// arrive and are turned away here; a direct call of doHelp skips this check.
void StudayNode::helpBtn() {
    if (btnHelp) {
        engine::log("···－－不可 帮助");
        return;
    }
    doHelp();
}

// Serves the leftmost free slot with a loose tile of its letter. When the only such tile is in the
// child's hand, findCardByNum returns null and the hint does nothing.
void StudayNode::doHelp() {
    const int slot = SpellRules::firstFreeSlot(wordbg);
    if (slot < 0)
        return;
    Words* tile = findCardByNum(wordbg[static_cast<size_t>(slot)].num);
    if (!tile)
        return;
    wordSetPos(tile, slot, 0.1f);
    if (rightTnum == wordsNum - 1)
        setHelpEnabled(false);
    // A hint that fills the last slot completes the word: judge it now rather than leave the
    // child with a full row that waits for another drag.
    if (std::all_of(touchword.begin(), touchword.end(), [](const Words* t) { return t->answer; }))
        gudgeWr();
}

void StudayNode::setHelpEnabled(bool enabled) {
    btnHelp = !enabled;
    if (helpButton_)
        helpButton_->setColor(enabled ? kHintOn : kHintOff);
}

// Tiles with the same letter are interchangeable, so the letter is compared and not the index. A
// held tile has had its on flag cleared and would match too; skipping card_i keeps a hint from
// pulling it away in mid-drag.
Words* StudayNode::findCardByNum(const std::string& letterId) const {
    for (size_t i = 0; i < touchword.size(); ++i) {
        Words* t = touchword[i];
        if (t->num == letterId && !t->on && static_cast<int>(i) != card_i)
            return t;
    }
    return nullptr;
}

// --- building a card ---

const nlohmann::ordered_json& StudayNode::row() const {
    return wordRow(mark, card);
}

std::string StudayNode::word() const {
    return row().value("word", std::string());
}

// Expects an empty row: learnNextCard clears the lists first, and a call on a row already built
// would append a second set of letters. wordsNum has to be set before wordBgInit, which takes the
// number of slots from it.
void StudayNode::initUI() {
    const auto& r = row();
    if (!r.is_object() || !r.contains("mark") || !r["mark"].is_array()) {
        engine::logError("StudayNode: 没有卡片 " + AssetNames::cardKey(mark, card));
        return;
    }
    wordsNum = static_cast<int>(r["mark"].size());
    wordBgNum.clear();
    // An entry that is not a number counts as 0. reAnswer later reads the second entry as the
    // number of outlines to keep.
    for (const auto& v : r.value("bgword", nlohmann::ordered_json::array()))
        wordBgNum.push_back(v.is_number() ? v.get<int>() : 0);
    setHelpEnabled(false);
    wordBgInit();
    xCardInit();
    auto& scheduler = engine::Director::instance().getScheduler();
    // The handle is kept so that learnNextCard and clearTimers can call the opening off; left
    // running, it would scatter and unlock the following card's row too early.
    opening_ = scheduler.scheduleOnce(guarded([this] { playOpening(); }), openingDelay_);
}

void StudayNode::wordBgInit() {
    const auto& letters = row()["mark"];
    const std::vector<float> xs = SpellRules::slotXs(wordsNum, size_.width);
    const float y = 0.7f * size_.height;
    // slotXs returns wordsNum positions, which is the size of the mark array, so letters[i] stays
    // in range. Slot, outline and tile are pushed in the same turn, which is what gives them the
    // same index.
    for (size_t i = 0; i < xs.size(); ++i) {
        const std::string letter = letters[i].is_string() ? letters[i].get<std::string>() : std::string();
        const Vec2 centre{xs[i], y};
        auto slot = engine::Sprite::create(kSlotImage);
        slot->setPosition(centre);
        slot->setScale(SpellRules::slotScale(wordsNum));
        slotImages_.push_back(bg_word->addChild(std::move(slot), 0));
        wordbg.push_back({centre, letter, false});

        auto outline = engine::Sprite::create(AssetNames::letterOutline(letter));
        outline->setPosition(centre);
        worB.push_back(bg_word->addChild(std::move(outline), 1));

        auto tile = std::make_unique<Words>(letter);
        // The tile starts on its own slot, so the finished word can be read until playOpening
        // scatters it. The slot is not marked as filled meanwhile.
        tile->setPosition(centre);
        touchword.push_back(bg_word->addChild(std::move(tile), kTileZ));
    }
}

// The small card is a child of the panel and not of bg_word, so clearing the row leaves the
// previous one standing; it is taken away here. A row without card_id falls back to the id worked
// out from house and card.
void StudayNode::xCardInit() {
    if (xCard)
        xCard->removeFromParent();
    const int cardId = row().value("card_id", cardIdFor(mark, card));
    auto small = engine::Button::create(AssetNames::smallCardImage(cardId));
    small->setPosition(size_.width / 2, size_.height + 160);
    xCard = addChild(std::move(small), kRowZ);
    addClick(xCard, [this] {
        stopSounds();
        playEffect(AssetNames::wordSound(word()));
    });
}

void StudayNode::playOpening() {
    // The handle has fired, so it is reset before anything tries to unschedule it again. The 5 s
    // wait holds for one opening only, until toStudayNum brings it back.
    opening_ = 0;
    openingDelay_ = kNextOpeningDelay;
    // The row bobs twice: 0.5 down, 0.6 up, 0.7 down, 0.8 up.
    bg_word->runAction(bobs(0.5f, 2));
    // The tiles leave at 0.7 s and travel for 0.2 s, so they land just as the bob ends at 0.9 s.
    // Touches stay locked for another second, until 1.9 s.
    bg_word->runAction(TimedSteps::sequence({
        {0.0f, [this] { playEffect(AssetNames::wordSound(word())); }},
        {0.7f, [this] { wordInifPos(0.2f); }},
        {0.8f, [this] { setHelpEnabled(true); }},
        {1.9f, [this] { noTouch = false; }},
    }));
}

// Serves both the opening and the second pass. Slots and tiles are reset together, because a
// slot's on and a tile's on and onPos describe the same placement from two sides.
void StudayNode::wordInifPos(float moveTime) {
    for (auto& slot : wordbg)
        slot.on = false;
    for (size_t i = 0; i < touchword.size(); ++i) {
        Words* tile = touchword[i];
        tile->on = false;
        tile->answer = false;
        tile->onPos = Words::kNoSlot;
        // The tile in the child's hand stays there; it lands where it is dropped.
        if (static_cast<int>(i) != card_i)
            scatterTile(tile, moveTime);
    }
}

void StudayNode::scatterTile(Words* tile, float moveTime) {
    engine::Random& random = pimRandom();
    const Vec2 to{static_cast<float>(random.next(30, 910)), static_cast<float>(random.next(40, 190))};
    tile->setScale(1.5f);
    tile->setRotation(static_cast<float>(random.next(0, 60)));
    // A move or wiggle still going on would keep changing the tile alongside the new move, so it
    // is ended first.
    tile->stopAllActions();
    tile->runAction(engine::MoveTo::create(moveTime, to));
    // Where the tile comes to rest on the screen, for whoever replays a session.
    const Vec2 onScreen = convertToWorldSpace(to);
    engine::log("StudayNode: tile " + tile->num + " -> " + std::to_string(static_cast<int>(onScreen.x)) +
                " " + std::to_string(static_cast<int>(onScreen.y)));
}

void StudayNode::reAnswer() {
    // Judging is open again from here. That works because wordInifPos, called at the end, clears
    // every answer flag before another touch can be judged, so the row won in the first pass does
    // not count twice.
    secondPassPending_ = false;
    setHelpEnabled(true);
    rightTnum = 0;
    // A list with fewer than two entries keeps no outline at all.
    const int keep = wordBgNum.size() >= 2 ? wordBgNum[1] : 0;
    const std::vector<int> kept = SpellRules::keptOutlines(wordsNum, keep, pimRandom());
    for (size_t i = 0; i < worB.size(); ++i) {
        // kept counts from 1 and worB from 0, hence the + 1: with kept {2, 4}, worB[1] and worB[3]
        // stay visible.
        const bool keeps = std::find(kept.begin(), kept.end(), static_cast<int>(i) + 1) != kept.end();
        worB[i]->setVisible(keeps);
    }
    wordInifPos(0.5f);
}

// --- the next card ---

void StudayNode::toStudayNum(int cardIndex) {
    openingDelay_ = kFirstOpeningDelay;
    if (xCard) {
        xCard->removeFromParent();
        xCard = nullptr;
    }
    // learnNextCard advances the card before it builds, so the index is stored one lower: 7 is
    // stored as 6 and becomes 7 again, and 1 is stored as 0, which nextCard turns into 1.
    card = cardIndex - 1;
    learnNextCard();
}

// Takes the old card down before building a new one. Touch is locked first, then the pending
// opening and the drag are dropped, since both work on the old row; after that bg_word is replaced
// and the lists that point at its children are cleared.
void StudayNode::learnNextCard() {
    noTouch = true;
    if (opening_) {
        engine::Director::instance().getScheduler().unschedule(opening_);
        opening_ = 0;
    }
    releaseDrag();
    card_i = -1;
    if (bg_word)
        bg_word->removeFromParent();
    bg_word = addChild(engine::Node::create(), kRowZ);
    wordbg.clear();
    slotImages_.clear();
    worB.clear();
    touchword.clear();
    rightTnum = 0;
    learnWordNum = 0;
    secondPassPending_ = false;

    PimPlayer* player = P().PimPlayer.get();
    // Checked before the card number moves on. With all 15 learnt and no notice shown for this
    // house, the test opens and the row stays empty with touch locked. Once the notice has been
    // shown, the cards simply go round again.
    if (learntCount() == SpellRules::kCards && player && !player->isTestNoticeShown(mark)) {
        openTest();
        return;
    }
    card = SpellRules::nextCard(card);
    initUI();
}

// Asks the record about each card anew instead of keeping a tally, so a card learnt twice counts
// once. Without a player the result is 0 and the test does not open.
int StudayNode::learntCount() const {
    PimPlayer* player = P().PimPlayer.get();
    if (!player)
        return 0;
    int learnt = 0;
    for (int c = 1; c <= SpellRules::kCards; ++c)
        learnt += player->isCardLearnt(mark, c) ? 1 : 0;
    return learnt;
}

// Needs a player; learnNextCard, its caller, has already tested for one. Both flags are set before
// saveValues so that they go into the same save.
void StudayNode::openTest() {
    PimPlayer* player = P().PimPlayer.get();
    setFlag(player->TestOnOff(), mark);
    setFlag(player->TestOn(), mark);
    player->saveValues();
    playEffect(kStudyFinish);
    StudyOutward::showAllLearnt(mark, callback);
}

// --- touches ---

engine::Rect StudayNode::getTouchRect() const {
    // Worked out from the window and not from the node's position, so it fits the panel only while
    // that stands at the bottom centre. A 960 wide panel in a 1280 wide window gives x from 160 to
    // 1120.
    return {winSize().width / 2 - size_.width / 2, 0, size_.width, kTouchHeight};
}

Vec2 StudayNode::slotOnScreen(int slot) const {
    return bg_word->convertToWorldSpace(wordbg.at(static_cast<size_t>(slot)).centre);
}

Vec2 StudayNode::tileOnScreen(const Words* tile) const {
    return tile->getParent()->convertToWorldSpace(tile->getPosition());
}

bool StudayNode::onTouchBegan(Vec2 p) {
    // The won card takes the tap before noTouch is tested, because noTouch is true while the card
    // waits. cardClick is cleared at once, so a second tap cannot start the flight again.
    if (cardClick && revealCard_) {
        cardClick = false;
        noTouch = true;
        MoveCardToBook();
        return false;
    }
    if (noTouch || !getTouchRect().containsPoint(p))
        return false;
    lastTouch_ = p;
    card_i = -1;
    for (size_t i = 0; i < touchword.size(); ++i) {
        // Tiles are tried in letter order and the first one within reach is taken, even if another
        // lies nearer.
        if (SpellRules::within(tileOnScreen(touchword[i]), p, SpellRules::kPickRadius2)) {
            card_i = static_cast<int>(i);
            break;
        }
    }
    // A touch that misses the tiles is still accepted; card_i stays -1, so its end does nothing.
    if (card_i < 0)
        return true;

    Words* tile = touchword[static_cast<size_t>(card_i)];
    tile->stopAllActions();
    // Raised before tileOnScreen is read below, so the animation appears 80 above the tile's old
    // place, the same lift that onTouchMoved keeps.
    tile->setPosition(tile->getPosition() + Vec2(0, SpellRules::kLift));
    tile->setScale(1);
    tile->setLocalZOrder(kHeldTileZ);
    // Lifting a tile out frees its slot for a hint or another tile of that letter, and clearing
    // answer below makes the row count as unfinished again.
    if (tile->on && tile->onPos >= 0)
        wordbg[static_cast<size_t>(tile->onPos)].on = false;
    tile->on = false;
    tile->answer = false;
    tile->onPos = Words::kNoSlot;
    stopSounds();
    playEffect(AssetNames::letterSound(tile->num));

    // The tile is only hidden and keeps its state, while the letter's animation is shown in its
    // place during the drag. dragFile_ remembers which file releaseDrag has to unload.
    dragFile_ = AssetNames::letterAnimation(tile->num);
    engine::ArmatureDataManager::instance().addArmatureFileInfo(dragFile_);
    auto drag = engine::Armature::create(AssetNames::letterArmature(tile->num));
    drag->getAnimation()->play(std::string(AssetNames::kMovement));
    drag->setPosition(convertToNodeSpace(tileOnScreen(tile)));
    VcbEff = addChild(std::move(drag), kDragZ);
    tile->setVisible(false);
    return true;
}

void StudayNode::onTouchMoved(Vec2 p) {
    lastTouch_ = p;
    if (VcbEff)
        VcbEff->setPosition(convertToNodeSpace(p + Vec2(0, SpellRules::kLift)));
}

// Can be called with no drag going on, as learnNextCard and onExit do: each half tests its own
// member and resets it. The animation node is removed before the data file it was made from.
void StudayNode::releaseDrag() {
    if (VcbEff) {
        VcbEff->getAnimation()->stop();
        VcbEff->removeFromParent();
        VcbEff = nullptr;
    }
    if (!dragFile_.empty()) {
        engine::ArmatureDataManager::instance().removeArmatureFileInfo(dragFile_);
        dragFile_.clear();
    }
}

void StudayNode::onTouchEnded(Vec2 p) {
    lastTouch_ = p;
    if (card_i < 0 || static_cast<size_t>(card_i) >= touchword.size())
        return;
    Words* tile = touchword[static_cast<size_t>(card_i)];
    // With card_i back at -1 the tile no longer counts as held, so wordInifPos and findCardByNum
    // treat it like the others.
    card_i = -1;
    releaseDrag();
    // Snapping goes by the spot where the letter was shown, 80 above the finger, whereas a tile
    // that finds no slot falls to the finger itself.
    const Vec2 drop = bg_word->convertToNodeSpace(p + Vec2(0, SpellRules::kLift));
    tile->stopAllActions();
    tile->setPosition(drop);
    stopSounds();
    tile->setVisible(true);
    const int slot = SpellRules::snapSlot(wordbg, drop, tile->num);
    if (slot >= 0) {
        wordSetPos(tile, slot, 0);
    } else {
        dropLoose(tile, bg_word->convertToNodeSpace(p));
    }
    gudgeWr();
}

void StudayNode::onTouchCancelled() {
    // A drag the system takes away: the tile lands loose where the finger was, and nothing is
    // judged, since the child did not let go.
    if (card_i < 0 || static_cast<size_t>(card_i) >= touchword.size())
        return;
    Words* tile = touchword[static_cast<size_t>(card_i)];
    card_i = -1;
    releaseDrag();
    tile->setVisible(true);
    dropLoose(tile, bg_word->convertToNodeSpace(lastTouch_));
}

// Drops come here with moveTime 0 and hints with 0.1 s. The letters are not compared again, so the
// caller must have matched tile and slot; snapSlot and doHelp both do so by num.
void StudayNode::wordSetPos(Words* tile, int slot, float moveTime) {
    SpellRules::Slot& s = wordbg[static_cast<size_t>(slot)];
    s.on = true;
    tile->on = true;
    tile->answer = true;
    tile->onPos = slot;
    tile->setScale(1);
    ++rightTnum;
    // Has to come before the new move and the wiggle, or it would stop those as well and leave the
    // tile short of its slot.
    tile->stopAllActions();
    if (moveTime > 0) {
        tile->runAction(engine::MoveTo::create(moveTime, s.centre));
    } else {
        tile->setPosition(s.centre);
    }
    wiggle(tile);
}

// The turns of 15 cancel out, so a scatter angle of up to 60 is still there after them; the last
// RotateTo is what sets the tile straight. The scale likewise returns to 1.
void StudayNode::wiggle(Words* tile) {
    tile->runAction(
        engine::Sequence::create(engine::RotateBy::create(0.1f, 15), engine::RotateBy::create(0.1f, -15),
                                 engine::RotateBy::create(0.1f, 15), engine::RotateBy::create(0.1f, -15),
                                 engine::ScaleTo::create(0.1f, 1.2f), engine::ScaleTo::create(0.1f, 1),
                                 engine::RotateTo::create(0.01f, 0)));
}

void StudayNode::dropLoose(Words* tile, Vec2 fingerInRow) {
    tile->setScale(1.5f);
    tile->setPosition(fingerInRow);
    // On a 960 x 460 panel a finger at y 300 sends the tile down to 196, so loose tiles gather
    // below the slot row at y 322.
    const Vec2 rest =
        SpellRules::clampLoose(fingerInRow, tile->getContentSize().width, size_.width, size_.height);
    tile->runAction(engine::MoveTo::create(0.5f, rest));
    // after() checks only that the panel exists. The tile can go sooner, when the next card clears
    // the row, so its own life is checked too.
    std::weak_ptr<void> life = tile->lifeToken();
    after(0.5f, [life, tile] {
        if (!life.expired())
            tile->setLocalZOrder(kRestingTileZ);
    });
}

// --- judging ---

void StudayNode::gudgeWr() {
    // While the second pass is being set up the row is already won: a tile lifted and put back
    // in those 1.4 s must not count as the second pass.
    if (secondPassPending_ || touchword.empty())
        return;
    // all_of is true for an empty list, which is why an empty touchword is turned away above. A
    // loose or held tile has answer false, so a single one ends the judging here.
    if (!std::all_of(touchword.begin(), touchword.end(), [](const Words* t) { return t->answer; }))
        return;
    // learnWordNum is 0 while the first pass is played and 1 during the second.
    if (learnWordNum == 0) {
        completeFirstPass();
    } else {
        completeSecondPass();
    }
}

void StudayNode::completeFirstPass() {
    learnWordNum = 1;
    // Set at once, while the answer flags are still true from the finished row; only reAnswer, 1.4
    // s later, lifts it.
    secondPassPending_ = true;
    playEffect(AssetNames::praiseVoice(1));
    setHelpEnabled(false);
    // The row bobs twice from 1.0 s, then the second pass is set up and confetti falls.
    bg_word->runAction(bobs(1.0f, 2));
    // 1.4 s is the 1.0 s wait plus two bobs of 0.2 s, so the tiles scatter when the row has come
    // to rest.
    bg_word->runAction(TimedSteps::sequence({
        {1.4f, [this] { reAnswer(); }},
        {1.41f,
         [this] {
             auto confetti = engine::ParticleSystem::create(AssetNames::particle("pp2"));
             confetti->setPosition(size_.width / 2, winSize().height + 10);
             confetti->setDuration(1);
             confetti->setEmissionRate(999999);
             confetti->setAutoRemoveOnFinish(true);
             bg_word->addChild(std::move(confetti));
         }},
    }));
}

// Progress is saved before the celebration starts, so leaving during the animation does not lose
// the card. canmove then stays true until the last step of MoveCardToBook.
void StudayNode::completeSecondPass() {
    playEffect(AssetNames::praiseVoice(3));
    setHelpEnabled(false);
    learnWordNum = 0;
    markCardLearnt();
    canmove = true;
    // The word is won: the tiles rest until the next card (the celebration lies above them,
    // but this layer sees touches first).
    noTouch = true;
    showCelebration();
}

// The record is changed in place through the pointer and then saved. One that is not an object is
// replaced by an empty object, while the other fields of an existing object are kept.
void StudayNode::markCardLearnt() {
    PimPlayer* player = P().PimPlayer.get();
    if (!player) {
        engine::logError("StudayNode: 没有玩家记录, 卡片 " + AssetNames::cardKey(mark, card) + " 未保存");
        return;
    }
    engine::Json* record = player->cardRecord(mark, card);
    if (!record)
        return;
    if (!record->is_object())
        *record = engine::Json::object();
    (*record)["onGet"] = true;
    engine::log("学会卡片:[" + AssetNames::cardKey(mark, card) + "] 保存进度");
    player->saveValues();
}

void StudayNode::showCelebration() {
    // The celebration calls back later, when the panel may be gone, hence guarded().
    StudyOutward::showCelebration(guarded([this] { xCardFlayTo(); }));
}

// --- reveal and flight ---

void StudayNode::xCardFlayTo() {
    auto* scene = engine::Director::instance().getRunningScene();
    if (!scene)
        return;
    if (rLayer && !rLayerLife_.expired())
        rLayer->removeFromParent();
    const engine::Size win = winSize();
    const Vec2 centre{win.width / 2, win.height / 2};
    // The layer hangs on the running scene and not on the panel, so either can go first:
    // rLayerLife_ tells whether rLayer still exists, and guarded() whether the panel does.
    rLayer = scene->addChild(engine::LayerColor::create({0, 0, 0, 0}), core::GFuncs::kWinZOrder);
    rLayer->setOpacity(0);
    rLayerLife_ = rLayer->lifeToken();
    rLayer->runAction(engine::FadeTo::create(1, 125));
    if (xCard) {
        xCard->runAction(engine::Spawn::create(engine::MoveBy::create(1, {0, -130}),
                                               engine::OrbitCamera::create(1, 0, 180)));
    }
    engine::LayerColor* layer = rLayer;
    // The small card sinks and turns for 1 s while the layer darkens. The bomb goes off just
    // before that ends, at 0.97 s, and at 1.17 s the large card replaces the small one.
    rLayer->runAction(TimedSteps::sequence({
        {0.97f, guarded([layer, centre] {
             auto bomb = engine::ParticleSystem::create(AssetNames::particle("bomb"));
             bomb->setPosition(centre);
             bomb->setDuration(0.1f);
             bomb->setAutoRemoveOnFinish(true);
             layer->addChild(std::move(bomb), 10);
         })},
        {1.17f, guarded([this, layer, centre] {
             if (xCard) {
                 xCard->removeFromParent();
                 xCard = nullptr;
             }
             auto won = std::make_unique<Card>(Card::Config{.num1 = mark, .num2 = card, .ani = true});
             won->setPosition(centre);
             revealCard_ = layer->addChild(std::move(won), 20);
             // From here on the next touch on the panel's layer goes to MoveCardToBook.
             cardClick = true;
             noTouch = true;
         })},
    }));
}

void StudayNode::MoveCardToBook() {
    Card* won = revealCard_;
    engine::LayerColor* layer = rLayer;
    if (!won || !layer || rLayerLife_.expired())
        return;
    const engine::Size win = winSize();
    won->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(1, 0.1f),
                              engine::MoveTo::create(1, {win.width - 220, win.height - 70})),
        engine::Hide::create()));
    // The card shrinks for 1 s, then the layer fades for 0.5 s, and at 1.5 s both are removed.
    // These steps run on the layer, so they end with it if the scene goes.
    layer->runAction(TimedSteps::sequence({
        {1.0f, [layer] { layer->runAction(engine::FadeTo::create(0.5f, 0)); }},
        {1.5f, guarded([this, won, layer] {
             won->exitStep();
             won->removeFromParent();
             revealCard_ = nullptr;
             // The next row is set up before the layer is removed, and canmove falls only after
             // that, so it covers the whole change of cards.
             learnNextCard();
             layer->removeFromParent();
             rLayer = nullptr;
             canmove = false;
         })},
    }));
}

// --- leaving ---

void StudayNode::onExit() {
    engine::Node::onExit();
    // Timers stop first, so that none fires for a panel that has left the scene. The drag's node
    // goes next, and only then is the animation data of the current row's letters unloaded.
    clearTimers();
    releaseDrag();
    for (const Words* tile : touchword)
        engine::ArmatureDataManager::instance().removeArmatureFileInfo(
            AssetNames::letterAnimation(tile->num));
}

engine::Scheduler::Handle StudayNode::after(float delay, std::function<void()> fn) {
    auto& scheduler = engine::Director::instance().getScheduler();
    // Handles that have already fired are weeded out on each call, so the list does not grow with
    // every loose drop.
    std::erase_if(timers_, [&scheduler](engine::Scheduler::Handle h) { return !scheduler.isScheduled(h); });
    const auto handle = scheduler.scheduleOnce(guarded(std::move(fn)), delay);
    timers_.push_back(handle);
    return handle;
}

// Runs from onExit and again from the destructor; the second run finds opening_ at 0 and the list
// empty. The first test covers a panel destroyed when no Director is installed.
void StudayNode::clearTimers() {
    if (!engine::Director::installed())
        return;
    auto& scheduler = engine::Director::instance().getScheduler();
    if (opening_)
        scheduler.unschedule(opening_);
    opening_ = 0;
    for (auto handle : timers_)
        scheduler.unschedule(handle);
    timers_.clear();
}

// The captured token can expire and does not own the panel, so a waiting step does not keep it
// alive; once the panel is gone the step does nothing. Use it for steps run by the scheduler or by
// nodes outside the panel.
std::function<void()> StudayNode::guarded(std::function<void()> fn) const {
    return [life = lifeToken(), fn = std::move(fn)] {
        if (!life.expired())
            fn();
    };
}

}  // namespace pim
