#pragma once
// The statistics and error-report agent (`gameAgent`): sign-in and sign-out to the app's own
// Android statistics class (only when the host says it is there), and error reports (30005) in
// host mode off Windows. The time-played report joins it with the small-game entry.
#include <string>

#include "engine/data/Json.h"

namespace core {

class GameAgent {
public:
    // Chooses the native class when the host's statistics switch is on and this is Android.
    void init();
    void singIn(const std::string& userid, const std::string& qudao);
    void singOut();
    void clienBugTongji(const std::string& errorMessage, const engine::Json& trackbackmsg);

    [[nodiscard]] const std::string& nativeClass() const { return nativeClass_; }

private:
    std::string nativeClass_;
};

}  // namespace core
