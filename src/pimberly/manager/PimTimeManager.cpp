/*
 * Counts seconds of play on a repeating scheduler timer and puts up a dialog when the count
 * reaches the player's interval. The count and the flag that allows counting live in the shared
 * PimTemp, not in the manager, so other code can stop or resume the counting there. The scheduler
 * and the message bus hold just weak references, so neither keeps the manager alive. Background
 * and foreground messages pause and resume the same timer.
 */
#include "pimberly/manager/PimTimeManager.h"

#include <any>
#include <string>

#include "core/ModuleRegistry.h"
#include "core/global/CoreGlobal.h"
#include "core/global/Globals.h"
#include "core/manager/MessageManager.h"
#include "core/util/GFuncs.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "pimberly/data/info/PimPlayer.h"
#include "pimberly/data/sys/PimTemp.h"
#include "pimberly/global/PimContext.h"
#include "pimberly/view/remind/RemindDialog.h"

namespace pim {

namespace {

constexpr float kTickSeconds = 1;

using Holder = std::shared_ptr<PimTimeManager>;

}  // namespace

std::shared_ptr<PimTimeManager> PimTimeManager::init() {
    engine::log("time Manager. init ");
    if (core::G().IS_QUILLORY_PLAT)
        return nullptr;
    // The constructor is private, so make_shared cannot reach it. The shared_ptr must exist before
    // start runs, because weak_from_this gives an empty pointer on an object that nobody owns yet.
    std::shared_ptr<PimTimeManager> manager(new PimTimeManager());
    manager->start();
    return manager;
}

void PimTimeManager::registerModule(core::ModuleRegistry& modules) {
    modules.registerModule(kModule, [] { return std::any(init()); });
}

PimTimeManager* PimTimeManager::current() {
    auto& modules = core::G().modules;
    if (!modules.isLoaded(kModule))
        return nullptr;
    // The cast names the exact type stored by registerModule and gives nullptr on any other. In
    // host mode the stored pointer is itself null, so the result is nullptr there too.
    const auto* holder = std::any_cast<Holder>(modules.require(kModule));
    return holder ? holder->get() : nullptr;
}

int PimTimeManager::minutesOf(int sleepTime) {
    if (sleepTime < 1 || sleepTime > static_cast<int>(kTimes.size()))
        return kTimes[0];
    return kTimes[sleepTime - 1];
}

void PimTimeManager::start() {
    if (auto& bus = core::G().message) {
        std::weak_ptr<PimTimeManager> self = weak_from_this();
        bus->addMessage(
            this, core::CoreMesgType::onEnterBackground, "_onEnterBackground",
            [self](const engine::Json&) {
                if (auto m = self.lock())
                    m->_onEnterBackground();
            },
            self);
        bus->addMessage(
            this, core::CoreMesgType::onEnterForeground, "_onEnterForeground",
            [self](const engine::Json&) {
                if (auto m = self.lock())
                    m->_onEnterForeground();
            },
            self);
    }
    // The timer outlives nothing: once the manager is gone it cancels itself.
    auto& scheduler = engine::Director::instance().getScheduler();
    std::weak_ptr<PimTimeManager> self = weak_from_this();
    // The callback needs the handle to cancel itself, but the handle is known only after
    // scheduling. Both share this box, which is filled right after scheduleRepeat returns.
    auto handle = std::make_shared<engine::Scheduler::Handle>(0);
    timer_ = scheduler.scheduleRepeat(
        [self, handle](float) {
            if (auto m = self.lock())
                m->tick();
            else
                engine::Director::instance().getScheduler().unschedule(*handle);
        },
        kTickSeconds);
    *handle = timer_;
}

void PimTimeManager::tick() {
    if (!PimContext::exists())
        return;
    auto& c = P();
    if (!c.PimTemp || !c.PimTemp->allRamind)
        return;
    PimTemp& temp = *c.PimTemp;
    temp.times += 1;

    // Read anew at each tick, so a changed setting counts from the next second. Without a player
    // record the first interval applies.
    const int sleepTime = c.PimPlayer ? c.PimPlayer->SleepTime : 1;
    const bool known = sleepTime >= 1 && sleepTime <= static_cast<int>(kTimes.size());
    if (!known && !badIndexLogged_) {
        badIndexLogged_ = true;
        engine::logError("PimTimeManager: SleepTime " + std::to_string(sleepTime) +
                         " is not 1, 2 or 3; counting 10 minutes");
    }
    const int minutes = minutesOf(sleepTime);
    // For SleepTime 2 this is 20 * 60, so the dialog comes on tick 1200.
    if (temp.times != minutes * 60)
        return;

    // Cleared before the dialog is built, so later ticks return early and cannot open a second
    // one. The count restarts from 0 when allRamind is set again.
    temp.allRamind = false;
    temp.isTimePause = true;
    temp.times = 0;
    if (auto& funcs = core::G().GFuncs)
        funcs->showWin(std::make_unique<RemindDialog>(minutes));
    else
        engine::logError("PimTimeManager: no GFuncs to show the reminder");
}

void PimTimeManager::_onEnterBackground() {
    engine::log("切换到后台");
    paused_ = true;
    engine::Director::instance().getScheduler().setPaused(timer_, true);
}

void PimTimeManager::_onEnterForeground() {
    engine::log("切换到钱台");
    paused_ = false;
    engine::Director::instance().getScheduler().setPaused(timer_, false);
}

}  // namespace pim
