#pragma once
// The server clock (`TimerManager`): asks the game server for its time at start-up and every
// 5 seconds until an answer comes (relayed on the bus under the number 30088), then gives the
// server time as that answer plus the device clock's progress. Time windows come later.
#include <cstdint>
#include <optional>

#include "engine/data/Json.h"
#include "engine/scene/Scheduler.h"

namespace core {

class TimerManager {
public:
    ~TimerManager();

    // Listens for the reply, asks at once and starts the retry timer.
    void init();
    void toRefectServerTime();
    // The server time in seconds; the device time (and a new request) while none has arrived.
    [[nodiscard]] std::int64_t getServerTime();
    [[nodiscard]] bool hasServerTime() const { return serverTime_.has_value(); }

    // The device clock, seconds since the epoch; tests may replace it.
    static std::int64_t (*deviceNow)();

private:
    void __onServerTimeBack(const engine::Json& msg);
    void cancelRetry();

    std::optional<std::int64_t> serverTime_;
    std::int64_t arrivedAt_ = 0;
    engine::Scheduler::Handle retry_ = 0;
};

}  // namespace core
