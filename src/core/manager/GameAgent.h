#pragma once
// The statistics and error-report agent (`gameAgent`): sign-in and sign-out to the app's own
// Android statistics class (only when the host says it is there), the time played in a small
// game (30004), and uncaught errors (30005, host mode off Windows). Reports are fire-and-forget
// through the HTTP client's queue.
//
//   core::G().gameAgent->smallGameLoginIn();          // entering a small game
//   core::G().gameAgent->smallGameLoginOut(2);        // back to the game centre: 30004
//   core::G().gameAgent->clienBugTongji("boom", trace);
#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/Json.h"

namespace core {

class GameAgent {
public:
    // Chooses the native class when the host's statistics switch is on and this is Android.
    void init();
    void singIn(const std::string& userid, const std::string& qudao);
    void singOut();
    // Notes now as the entry time of the running small game.
    void smallGameLoginIn();
    // Queues the time-played report (30004) for that game id.
    void smallGameLoginOut(int gameId);
    // The error report (30005); a trace that is not text goes as its JSON text.
    void clienBugTongji(const std::string& errorMessage, const engine::Json& trackbackmsg);

    [[nodiscard]] const std::string& nativeClass() const { return nativeClass_; }
    [[nodiscard]] std::optional<std::int64_t> smallGameLoginTime() const { return smallGameLoginTime_; }

    // The device clock, whole seconds since the epoch; tests may replace it.
    static std::int64_t (*deviceNow)();

private:
    std::string nativeClass_;
    std::optional<std::int64_t> smallGameLoginTime_;
};

}  // namespace core
