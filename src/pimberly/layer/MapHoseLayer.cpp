/*
 * Fills the map with houses, decorations and animals, and runs what they do when touched. Some
 * animals have their places in code, the rest of the map comes from a table. Delayed steps go
 * through after, which keeps their handles so that onExit can cancel them. A tap on a door spot
 * walks the bear there along BearPath's points, while a tap on a house opens the entry dialog.
 * Both set canClick, which makes door spots refuse taps, and bearWalk settles whether the dialog
 * may clear it or the walk's end does.
 */
#include "pimberly/layer/MapHoseLayer.h"

#include "core/global/Globals.h"
#include "core/util/GFuncs.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveBy.h"
#include "engine/action/OrbitCamera.h"
#include "engine/action/Sequence.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "pimberly/config/AssetNames.h"
#include "pimberly/config/ContentTables.h"
#include "pimberly/data/info/PimPlayer.h"
#include "pimberly/global/PimContext.h"
#include "pimberly/global/PimMusic.h"
#include "pimberly/layer/BearPath.h"
#include "pimberly/layer/MapFlight.h"
#include "pimberly/layer/MapRow.h"
#include "pimberly/view/PimButtons.h"
#include "pimberly/view/bigdialog/BigDialog.h"
#include "pimberly/view/mapnode/MapNode.h"

namespace pim {

using engine::Armature;
using engine::MovementEventType;
using engine::Vec2;

namespace {

const char* const kWalkSound = "music/sound_mapwalk.wav";

// Looping and non-looping animations end a round with different events; either one counts as the
// end here.
bool isLoopEnd(int type) {
    return type == static_cast<int>(MovementEventType::LOOP_COMPLETE) ||
           type == static_cast<int>(MovementEventType::COMPLETE);
}

}  // namespace

// onExit drops the data of the files listed here, so an animal added to the map needs its name in
// this list too, or its data stays loaded.
const std::vector<std::string>& MapHoseLayer::animationFiles() {
    static const std::vector<std::string> files = [] {
        std::vector<std::string> out;
        for (const char* n :
             {"mapmao", "mapniao", "mapying", "niuchangge", "yangtiaotiao", "yanshudd", "mazhatiao",
              "mifengfei", "shan1", "shan2", "qingwa", "duck", "walk1", "hudie", "hudie2"})
            out.push_back(AssetNames::animation(n));
        return out;
    }();
    return files;
}

MapHoseLayer::MapHoseLayer() {
    setContentSize({MapNode::kMapWidth, MapNode::kMapHeight});
    addRisingAnimal("mapmao", {800, 80}, 40, "music/sound_cat.mp3");
    addRisingAnimal("mapniao", {672, 642}, 18, "music/sound_bird.wav");
    addRisingAnimal("mapying", {2570, 400}, 40, "music/sound_owl.mp3");
    addRows();
    addBee();
    addArmature("shan1", {1262, 90}, 10, "Animation1");
    addArmature("shan2", {1920, 652}, 10, "Animation1");
    addOnceAnimal(addArmature("qingwa", {1032, 138}, 10), "music/sound_frog.mp3", true, nullptr);
    Armature* duck1 = addArmature("duck", {1197, 96}, 10, "Animation1");
    addOnceAnimal(duck1, "music/sound_duck.mp3", false, nullptr);
    addOnceAnimal(addArmature("qingwa", {1932, 584}, 10), "music/sound_frog.mp3", true, nullptr);
    Armature* duck2 = addArmature("duck", {1983, 699}, 10, "Animation1");
    addOnceAnimal(duck2, "music/sound_duck.mp3", false, nullptr);
    addBear();
    addButterfly("hudie", "hudie", {872, 642});
    addButterfly("hudie2", "Animation1", {2000, 642});
}

// Timer callbacks hold a bare this; cancelling them here covers a layer destroyed without onExit.
MapHoseLayer::~MapHoseLayer() {
    auto& scheduler = engine::Director::instance().getScheduler();
    for (auto h : timers_)
        scheduler.unschedule(h);
}

// An empty movement leaves the armature without a playing animation, as for the frogs, which start
// on a touch. The layer owns the armature; the returned pointer only refers to it.
Armature* MapHoseLayer::addArmature(const std::string& name, Vec2 pos, int z, const std::string& movement) {
    engine::ArmatureDataManager::instance().addArmatureFileInfo(AssetNames::animation(name));
    auto armature = Armature::create(name);
    armature->setPosition(pos);
    if (!movement.empty())
        armature->getAnimation()->play(movement);
    return addChild(std::move(armature), z);
}

void MapHoseLayer::addRows() {
    const auto& rows = contentTable("pimberly.config.mapConfig");
    if (!rows.is_array()) {
        engine::logError("MapHoseLayer: no map table; the map shows no houses");
        return;
    }
    // The first row is never drawn.
    for (size_t r = 1; r < rows.size(); ++r) {
        // Row numbers count from 1, so index 1 is row 2. A row that gives no value is skipped and
        // the others still show.
        auto row = MapRow::fromJson(rows[r], static_cast<int>(r + 1));
        if (!row)
            continue;
        const Vec2 pos = row->pos;
        if (row->btn == 1 || row->btn == 2) {
            auto button = engine::Button::create(AssetNames::mapPicture(row->pic));
            button->setPosition(pos);
            button->setSwallowTouches(false);
            const int num = row->num;
            // Houses 7, 10 and 12 go to kHouseFrontZ; door spots, with btn 2, stay at 0 whatever
            // their number.
            const int z = row->btn == 1 && (num == 7 || num == 10 || num == 12) ? kHouseFrontZ : 0;
            auto* b = addChild(std::move(button), z);
            const int rowNumber = row->row;
            if (row->btn == 1)
                PimButtons::addClick(b, [this, num] { moveInHose(num); });
            else
                PimButtons::addClick(b, [this, num, rowNumber, pos] { toHose(num, rowNumber, pos, pos); });
        } else if (AssetNames::isMapAnimal(row->pic)) {
            addTableAnimal(row->pic, pos);
        } else {
            auto sprite = engine::Sprite::create(AssetNames::mapPicture(row->pic));
            sprite->setPosition(pos);
            sprite->setScale(row->sal);
            const int z = row->pic == "heye" || row->pic == "heye2" ? 9 : 0;
            // Kept so that moveHose can shift these pictures; buttons and animals are not in the
            // list.
            decorations_.push_back(addChild(std::move(sprite), z));
        }
    }
}

// Touches are taken by a separate plain node as large as the animal. For yanshudd and mazhatiao it
// sits 50 higher, so an animal at y 300 is touched around y 350.
void MapHoseLayer::addTableAnimal(const std::string& pic, Vec2 pos) {
    Armature* animal = addArmature(pic, pos, 0, pic == "yanshudd" ? "Animation1" : "");
    const bool raised = pic == "yanshudd" || pic == "mazhatiao";
    auto area = engine::Node::create();
    area->setContentSize(animal->getContentSize());
    area->setAnchorPoint({0.5f, 0.5f});
    area->setPosition(pos.x, pos.y + (raised ? 50 : 0));
    engine::Node* a = addChild(std::move(area), 0);
    if (pic == "niuchangge")
        addOnceAnimal(animal, "music/sound_cow.mp3", false, a);
    if (pic == "yangtiaotiao")
        addOnceAnimal(animal, "music/sound_sheep.mp3", false, a);
    if (pic == "yanshudd")
        addMole(animal, a);
    if (pic == "mazhatiao")
        addGrasshopper(animal, a);
}

// Both moves go to absolute places, so repeated taps cannot make the animal drift: mapmao rests at
// y 80, rises to 120 and returns to 80.
void MapHoseLayer::addRisingAnimal(const std::string& name, Vec2 rest, float rise, const std::string& sound) {
    Armature* animal = addArmature(name, rest, 0, name);
    // The delayed return may fire after the animal is gone; the expired token then stops it.
    auto life = animal->lifeToken();
    onTouchFirst(animal, [this, animal, rest, rise, sound, life] {
        stopSounds();
        playEffect(sound);
        animal->runAction(engine::MoveTo::create(0.6f, {rest.x, rest.y + rise}));
        after(kReturnDelay, [animal, rest, life] {
            if (!life.expired())
                animal->runAction(engine::MoveTo::create(1.f, rest));
        });
    });
}

// Each touch plays "Animation1", and the movement callback stops it at the end of its first loop.
// soundAfter only sets the order of the calls within the touch: the sound does not wait for the
// animation to end. Without an area the armature itself takes the touches.
void MapHoseLayer::addOnceAnimal(Armature* armature, const std::string& sound, bool soundAfter,
                                 engine::Node* area) {
    armature->getAnimation()->setMovementEventCallFunc([](Armature* a, int type, const std::string&) {
        if (type == static_cast<int>(MovementEventType::LOOP_COMPLETE))
            a->getAnimation()->stop();
    });
    onTouchFirst(area ? area : armature, [this, armature, sound, soundAfter] {
        if (!soundAfter) {
            stopSounds();
            playEffect(sound);
        }
        armature->getAnimation()->play("Animation1");
        if (soundAfter) {
            stopSounds();
            playEffect(sound);
        }
    });
}

// hopperJumping_ drops taps made during a jump, so a jump is not restarted halfway. The flag
// belongs to the layer, so grasshoppers placed by several table rows would share it.
void MapHoseLayer::addGrasshopper(Armature* hopper, engine::Node* area) {
    hopper->getAnimation()->setMovementEventCallFunc([this](Armature* a, int type, const std::string& id) {
        // A jump that does not loop ends with its complete event instead; both free the hopper.
        if (id == "Animation2" && isLoopEnd(type)) {
            a->getAnimation()->stop();
            hopperJumping_ = false;
        }
    });
    onTouchFirst(area, [this, hopper] {
        if (hopperJumping_)
            return;
        hopperJumping_ = true;
        hopper->getAnimation()->play("Animation2");
    });
}

// The mole runs in a cycle: after kMoleDelay comes "Animation2", after another kMoleDelay
// "Animation1", whose start opens the mole to taps and whose end starts the timer again. A tap
// plays "Animation3", whose end closes the mole to taps and restarts the cycle.
void MapHoseLayer::addMole(Armature* mole, engine::Node* area) {
    mole->getAnimation()->setMovementEventCallFunc([this](Armature* a, int type, const std::string& id) {
        if (id == "Animation1" && type == static_cast<int>(MovementEventType::START))
            moleAccepts_ = true;
        if (id == "Animation1" && type == static_cast<int>(MovementEventType::COMPLETE))
            startMoleGoTimer(a);
        // A looping "Animation3" ends at its first loop, so the cycle goes on either way.
        if (id == "Animation3" && isLoopEnd(type) && moleAccepts_) {
            // Cleared first, so a further end event of the same animation cannot start a second
            // cycle.
            moleAccepts_ = false;
            startMoleGoTimer(a);
        }
    });
    startMoleGoTimer(mole);
    onTouchFirst(area, [this, mole] {
        if (!moleAccepts_)
            return;
        stopSounds();
        playEffect("music/sound_mole.mp3");
        mole->getAnimation()->play("Animation3");
    });
}

// Both steps check the token, since the mole may be removed during either wait.
void MapHoseLayer::startMoleGoTimer(Armature* mole) {
    auto life = mole->lifeToken();
    after(kMoleDelay, [this, mole, life] {
        if (life.expired())
            return;
        mole->getAnimation()->stop();
        mole->getAnimation()->play("Animation2");
        after(kMoleDelay, [mole, life] {
            if (!life.expired())
                mole->getAnimation()->play("Animation1");
        });
    });
}

// The node stands kDrawOffset (90) left of the bear's logical spot: a foot at x 500 puts it at
// 410. Code that reads the position back has to add the offset again, as toHose and toWalk do.
void MapHoseLayer::addBear() {
    Vec2 standing = PimPlayer::kDefaultPos;
    if (PimContext::exists() && P().PimPlayer) {
        auto& pos = P().PimPlayer->Pos;
        if (!pos)
            pos = PimPlayer::kDefaultPos;  // in memory only: nothing is saved here
        standing = *pos;
    }
    bear_ = addArmature("walk1", {standing.x - BearPath::kDrawOffset, standing.y}, kBearZ);
    // Playing and stopping at once selects the walk animation without letting it run, so the bear
    // starts out standing.
    bear_->getAnimation()->play("xiongzou");
    bear_->getAnimation()->stop();
    onTouchFirst(
        bear_,
        [this] {
            // A tap during a walk would replace the walking animation.
            if (bearWalk)
                return;
            bear_->getAnimation()->play("dong" + std::to_string(pimRandom().next(1, 2)));
        },
        true);
}

void MapHoseLayer::addBee() {
    auto holder = engine::Node::create();
    holder->setPosition(4844, 536);
    beeHolder_ = addChild(std::move(holder), 0);
    engine::ArmatureDataManager::instance().addArmatureFileInfo(AssetNames::animation("mifengfei"));
    auto bee = Armature::create("mifengfei");
    bee->getAnimation()->play("Animation1");
    beeHolder_->addChild(std::move(bee));
    flyBee();
}

// Two actions run side by side: the turn takes 0.5 s and the move waits 2 s, so the bee has turned
// before it leaves. The last step calls flyBee again, which plans the next flight from where this
// one ended.
void MapHoseLayer::flyBee() {
    const auto plan = MapFlight::bee(pimRandom(), beeHolder_->getPosition());
    // Seen from behind (mirrored) while it flies right, from the front otherwise.
    beeHolder_->runAction(plan.facingRight ? engine::OrbitCamera::create(0.5f, 1, 0, 180, 0, 0, 0)
                                           : engine::OrbitCamera::create(0.5f, 1, 180, 360, 0, 0, 0));
    beeHolder_->runAction(engine::Sequence::create(
        engine::DelayTime::create(2), engine::MoveTo::create(static_cast<float>(plan.seconds), plan.target),
        engine::DelayTime::create(static_cast<float>(plan.rest)),
        engine::CallFunc::create([this] { flyBee(); })));
}

void MapHoseLayer::addButterfly(const std::string& file, const std::string& movement, Vec2 start) {
    Armature* butterfly = addArmature(file, start, 9999, movement);
    butterfly->setRotation(MapFlight::kButterflyTilt);
    flyButterfly(butterfly);
}

// The new heading is set at once, without a turn, and the sequence ends by planning the next
// flight from the place reached.
void MapHoseLayer::flyButterfly(Armature* butterfly) {
    const auto plan = MapFlight::butterfly(pimRandom(), butterfly->getPosition());
    butterfly->setRotation(plan.rotation);
    butterfly->runAction(
        engine::Sequence::create(engine::MoveTo::create(static_cast<float>(plan.seconds), plan.target),
                                 engine::DelayTime::create(static_cast<float>(plan.rest)),
                                 engine::CallFunc::create([this, butterfly] { flyButterfly(butterfly); })));
}

// Despite its name, canClick is true while door spots refuse taps, so a second tap cannot start a
// second walk. Only the door's x steers the walk; the heights come from the path points.
void MapHoseLayer::toHose(int num, int row, Vec2 pos, Vec2 doorPos) {
    if (canClick)
        return;
    playEffect(kWalkSound, true);
    canClick = true;
    engine::logInfo("MapHoseLayer: walk to house " + std::to_string(num) + "'s door");
    const float foot = bear_->getPositionX() + BearPath::kDrawOffset;
    const auto leg = BearPath::firstLeg(foot, doorPos.x);
    // With dir 0 the bear is already there, and toWalk ends at once, freeing the door spots and
    // stopping the walk sound.
    toWalk(leg.point, doorPos, leg.dir);
}

// Makes one leg and is called again from the end of the move with the next point number, so foot
// is read afresh at each point. bearWalk stays true until walkEnds stops the walk.
void MapHoseLayer::toWalk(int point, Vec2 doorPos, int dir) {
    bearWalk = true;
    const float foot = bear_->getPositionX() + BearPath::kDrawOffset;
    if (BearPath::walkEnds(point, dir, foot, doorPos.x)) {
        engine::logInfo("MapHoseLayer: the bear stands at x " + std::to_string(static_cast<int>(foot)));
        canClick = false;
        bearWalk = false;
        stopSounds();
        return;
    }
    const Vec2 p = BearPath::point(point);
    bear_->getAnimation()->play("xiongzou");
    // Point 4 at x 705 puts the node at 615. Each leg takes kLegSeconds whatever its length, so
    // the bear covers long legs faster.
    bear_->runAction(engine::Sequence::create(
        engine::MoveTo::create(BearPath::kLegSeconds, {p.x - BearPath::kDrawOffset, p.y}),
        engine::CallFunc::create([this, point, doorPos, dir] {
            bear_->getAnimation()->stop();
            toWalk(point + dir, doorPos, dir);
        })));
}

// canClick is not tested here, so a house opens even during a walk, which then goes on without its
// sound.
void MapHoseLayer::moveInHose(int num) {
    engine::logInfo("MapHoseLayer: house " + std::to_string(num) + " tapped");
    canClick = true;
    stopSounds();
    enterHose(num, scrollOffset());
}

// The stored place is cleared and saved before the dialog shows; if nothing sets it in between,
// the next map puts the bear at kDefaultPos.
void MapHoseLayer::enterHose(int num, float offset) {
    if (PimContext::exists() && P().PimPlayer) {
        P().PimPlayer->Pos.reset();
        P().PimPlayer->saveValues();
    }
    auto life = lifeToken();
    // Door spots stay refused while a walk begun before the house tap still runs; its end frees them.
    auto dialog = std::make_unique<BigDialog>(num, offset, [this, life] {
        if (!life.expired() && !bearWalk)
            canClick = false;
    });
    if (auto& funcs = core::G().GFuncs)
        funcs->showWin(std::move(dialog));
    else
        engine::logError("MapHoseLayer: no GFuncs; the house-entry dialog cannot show");
}

// The offset is added to the present x, so calls add up: 10 and then -10 bring a picture back.
void MapHoseLayer::moveHose(float offset) {
    for (auto* d : decorations_)
        d->setPositionX(d->getPositionX() + offset);
}

void MapHoseLayer::onExit() {
    core::BaseNode::onExit();
    for (const auto& f : animationFiles())
        engine::ArmatureDataManager::instance().removeArmatureFileInfo(f);
    auto& scheduler = engine::Director::instance().getScheduler();
    for (auto h : timers_)
        scheduler.unschedule(h);
    timers_.clear();
}

// timers_ can hold fired timers until the next call of after, so the scheduler is asked about each
// handle.
size_t MapHoseLayer::pendingTimerCount() const {
    auto& scheduler = engine::Director::instance().getScheduler();
    size_t n = 0;
    for (auto h : timers_)
        n += scheduler.isScheduled(h) ? 1 : 0;
    return n;
}

// fn runs as soon as a touch lands on the node while it is visible, without waiting for the
// release.
void MapHoseLayer::onTouchFirst(engine::Node* node, std::function<void()> fn, bool swallow) {
    auto listener = std::make_shared<engine::TouchListener>();
    listener->swallow = swallow;
    listener->onBegan = [node, fn = std::move(fn)](const engine::Touch& t) {
        if (node->isVisibleInTree() && node->hitTest(t.location))
            fn();
        return false;  // acts on the first event only: the touch goes on to what lies beneath
    };
    node->addTouchListener(std::move(listener));
}

// Delayed steps belong here rather than with the scheduler directly, so that onExit and the
// destructor find their handles in timers_.
engine::Scheduler::Handle MapHoseLayer::after(float seconds, std::function<void()> fn) {
    auto& scheduler = engine::Director::instance().getScheduler();
    // Forget fired timers so the list stays short on a long visit.
    std::erase_if(timers_, [&](auto h) { return !scheduler.isScheduled(h); });
    auto h = scheduler.scheduleOnce(std::move(fn), seconds);
    timers_.push_back(h);
    return h;
}

void MapHoseLayer::stopSounds() {
    if (PimContext::exists() && P().PimMusic)
        P().PimMusic->stopSounds();
}

void MapHoseLayer::playEffect(const std::string& name, bool loop) {
    if (PimContext::exists() && P().PimMusic)
        P().PimMusic->playEffect(name, loop);
}

// Under a parent that is not a MapNode, or with none, the offset is 0.
float MapHoseLayer::scrollOffset() const {
    const auto* node = dynamic_cast<const MapNode*>(getParent());
    return node ? node->scrollOffset() : 0.f;
}

}  // namespace pim
