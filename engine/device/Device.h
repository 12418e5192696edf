#pragma once
// What the game asks of the device: its platform name, a stable id, native alerts, the system
// browser, the local date and the random source. In headless mode (tests, scenario runs) alerts
// are answered by a script and URLs are only recorded, so nothing waits for a person.
//
//   auto& dev = engine::Device::instance();
//   dev.showAlert("Title", "Quit?", {"YES", "NO"}, [](int button) { if (button == 1) quit(); });
//   dev.openURL("http://127.0.0.1:8080/page");
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

struct SDL_Window;

#include "engine/base/Module.h"
#include "engine/device/Alert.h"
#include "engine/device/LocalDate.h"
#include "engine/device/Random.h"

namespace engine {

class Device : public Module<Device> {
public:
    // Gets the number of the button pressed, 1 for the first.
    using AlertCallback = std::function<void(int buttonIndex)>;

    Device();
    ~Device();
    static std::unique_ptr<Device> createDefault() { return std::make_unique<Device>(); }

    void setHeadless(bool headless) { headless_ = headless; }
    // The window that alerts sit on (may be null); the application sets it in window mode.
    void setAlertWindow(SDL_Window* window) { alertWindow_ = window; }
    [[nodiscard]] bool headless() const { return headless_; }

    // "linux", "windows" or "mac" for the build's own system, unless overridden (--platform).
    [[nodiscard]] const std::string& platformName() const { return platformName_; }
    void setPlatformName(const std::string& name);
    [[nodiscard]] static bool isDesktopPlatform(const std::string& name);
    [[nodiscard]] bool isDesktop() const { return isDesktopPlatform(platformName_); }

    // Made once and kept in "device.id" in the writable folder; the same on every later start.
    [[nodiscard]] std::string deviceId();

    // Window mode: a modal system message box. Headless: answered at once by the next scripted
    // answer, or left pending for answerPendingAlert(). The callback runs guarded. False (logged)
    // when a window's box could not be shown: nothing will answer it, the callback never runs.
    bool showAlert(const std::string& title, const std::string& message,
                   const std::vector<std::string>& buttons, AlertCallback callback);
    void scriptAlertAnswer(int buttonIndex);
    // Answers the oldest pending alert; false when none waits or the number names no button.
    bool answerPendingAlert(int buttonIndex);
    [[nodiscard]] const std::vector<Alert>& shownAlerts() const { return alerts_; }
    [[nodiscard]] bool hasPendingAlert() const { return !pending_.empty(); }
    void clearAlerts();

    // Only http and https URLs are opened (window mode: the desktop's browser opener, started
    // without a shell); headless mode only records them. False when refused or not started.
    bool openURL(const std::string& url);
    [[nodiscard]] const std::vector<std::string>& openedURLs() const { return urls_; }
    // The program that opens a URL ("xdg-open"); tests point it at a harmless one.
    void setBrowserCommand(const std::string& program) { browserCommand_ = program; }

    [[nodiscard]] LocalDate localDate() const;
    void setFixedDate(std::optional<LocalDate> date) { fixedDate_ = std::move(date); }

    [[nodiscard]] Random& random() { return random_; }
    // Seeds from the clock in window mode and with the headless seed in headless mode.
    void seedRandom();
    void setHeadlessSeed(std::uint32_t seed) { headlessSeed_ = seed; }

private:
    struct PendingAlert {
        std::size_t index;  // into alerts_
        AlertCallback callback;
    };

    void answer(std::size_t alertIndex, int buttonIndex, const AlertCallback& callback);
    [[nodiscard]] bool validButton(std::size_t alertIndex, int buttonIndex) const;
    int showSystemAlert(const Alert& alert) const;  // the button number, or 0 when not shown
    bool spawnBrowser(const std::string& url);
    void reapChildren();
    [[nodiscard]] std::string generateId(const std::string& folder);

    bool headless_ = false;
    SDL_Window* alertWindow_ = nullptr;
    std::string platformName_;
    std::string idFolder_;
    std::string id_;
    std::vector<Alert> alerts_;
    std::deque<PendingAlert> pending_;
    std::deque<int> scriptedAnswers_;
    std::vector<std::string> urls_;
    std::string browserCommand_ = "xdg-open";
    std::vector<pid_t> children_;
    std::optional<LocalDate> fixedDate_;
    Random random_;
    std::uint32_t headlessSeed_ = 1;
};

}  // namespace engine
