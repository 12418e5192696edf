#pragma once
// The server clock (`TimerManager`): asks the game server for its time at start-up and every
// 5 seconds until an answer comes (relayed on the bus under the number 30088), then gives the
// server time as that answer plus the device clock's progress. On that clock it watches time
// windows: a window names a message, sent with `state` 1 when the window opens and 2 when it
// ends, checked once a second while any window waits or is open.
//
//   core::G().TimerManager->addConfig({{"msg", "sale"}, {"startT", t0}, {"overT", t1}});
//   int s = core::G().TimerManager->getConfigState("sale");  // 0 waiting, 1 open, 2 ended
#include <cstdint>
#include <map>
#include <optional>

#include "core/manager/MsgName.h"
#include "engine/data/Json.h"
#include "engine/scene/Scheduler.h"

namespace core {

class TimerManager {
public:
    static constexpr float kRetrySeconds = 5;
    static constexpr float kCheckSeconds = 1;

    TimerManager() = default;
    ~TimerManager();
    TimerManager(const TimerManager&) = delete;
    TimerManager& operator=(const TimerManager&) = delete;

    // Listens for the reply, asks at once and starts the retry timer.
    TimerManager* init();
    void toRefectServerTime();
    // The server time in seconds; the device time (and a new request) while none has arrived.
    [[nodiscard]] std::int64_t getServerTime();
    [[nodiscard]] bool hasServerTime() const { return serverTime_.has_value(); }

    // Stores a window ({msg, startT?, overT?}) under its msg and checks at once. Refused, with
    // an error line, without msg or without both times.
    void addConfig(const engine::Json& cfg);
    // The window's state: 0 while it waits or when there is none, 1 open, 2 ended.
    [[nodiscard]] int getConfigState(const MsgName& msg) const;
    void removeConfig(const MsgName& msg);
    [[nodiscard]] bool checking() const { return check_ != 0; }

    // The device clock, seconds since the epoch; tests may replace it.
    static std::int64_t (*deviceNow)();

private:
    struct Window {
        std::optional<double> startT;
        std::optional<double> overT;
        int state = 0;
    };

    void __onServerTimeBack(const engine::Json& msg);
    void cancelRetry();
    void check();
    // One pass at the server time; true when some window still waits or was open.
    bool pass();

    std::optional<std::int64_t> serverTime_;
    std::int64_t arrivedAt_ = 0;
    engine::Scheduler::Handle retry_ = 0;
    engine::Scheduler::Handle check_ = 0;
    std::map<MsgName, Window> windows_;
    bool passing_ = false;
    bool changedInPass_ = false;  // a window was stored while a pass ran
};

}  // namespace core
