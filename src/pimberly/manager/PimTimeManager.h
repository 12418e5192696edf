#pragma once
// The play-time reminder: a one-second timer counts the child's play time in PimTemp and, once
// the interval chosen in the settings (10, 20 or 30 minutes) has been counted, shows the
// reminder dialog and stops counting until the child closes it. None in host mode.
//
// The count is of ticks: the test is an equality against the interval stored at that tick, so a
// change to a shorter interval the count has passed brings no reminder in this run. The engine
// keeps ticking while the app is in the background (a phone would suspend it), so the timer is
// paused there: background time is not play time.
//
//   auto manager = PimTimeManager::init();  // nullptr in host mode
//   PimTimeManager::registerModule(core::G().modules);
#include <array>
#include <memory>

#include "engine/scene/Scheduler.h"

namespace core {
class ModuleRegistry;
}

namespace pim {

class PimTimeManager : public std::enable_shared_from_this<PimTimeManager> {
public:
    // Minutes of the intervals 1, 2 and 3 (SleepTime of the player record).
    static constexpr std::array<int, 3> kTimes{10, 20, 30};
    static constexpr const char* kModule = "pimberly.manager.PimTimeManager";

    // Logs, and outside host mode starts the tick and the bus listeners; nothing in host mode.
    [[nodiscard]] static std::shared_ptr<PimTimeManager> init();
    // The module whose value is what init returned (the game's global PimTimeManager).
    static void registerModule(core::ModuleRegistry& modules);
    // The manager of the loaded module, or nullptr.
    [[nodiscard]] static PimTimeManager* current();

    // Minutes of interval `sleepTime`; an index outside 1..3 reads as 1 (10 minutes).
    [[nodiscard]] static int minutesOf(int sleepTime);

    // One second counted (the timer's step); public for the dialog's tests.
    void tick();
    void weitMinite(int times) {}
    // The bus listeners expire with the manager; the timer cancels itself once it is gone.

    [[nodiscard]] bool isPaused() const { return paused_; }
    [[nodiscard]] engine::Scheduler::Handle timer() const { return timer_; }

private:
    PimTimeManager() = default;
    void start();
    void _onEnterBackground();
    void _onEnterForeground();

    engine::Scheduler::Handle timer_ = 0;
    bool paused_ = false;
    bool badIndexLogged_ = false;
};

}  // namespace pim
