/*
 * Answers the game's questions about the device and carries out its requests for alerts and web
 * pages. An alert is logged in a list, then answered by a system box, by a scripted number or
 * later by answerPendingAlert(), and these routes meet in answer(), which runs the callback. The
 * headless flag decides whether boxes and browsers are really started and where randomness comes
 * from. Headless mode and its seed should therefore be set before the first deviceId() or
 * seedRandom() call.
 */
#include "engine/device/Device.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <random>
#include <utility>

#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/filesystem/FileUtils.h"

// Handed to the browser process so that it inherits this program's environment.
extern char** environ;

namespace engine {

namespace {

const char* kIdFile = "device.id";

std::string ownPlatformName() {
#if defined(_WIN32)
    return "windows";
#elif defined(__APPLE__)
    return "mac";
#else
    return "linux";
#endif
}

bool plausibleId(const std::string& s) {
    // A generated id has 36 characters and passes; an empty or cut-off file usually does not reach
    // 8.
    if (s.size() < 8 || s.size() > 64)
        return false;
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

std::string trimmed(std::string s) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    // The reverse search finds the last non-space character, and base() points just past it, so
    // the erase takes the tail only. This drops the newline deviceId() writes.
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

bool startsWithNoCase(const std::string& s, std::string_view prefix) {
    if (s.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Only the text is lowered, so the prefix must be given in lower case.
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i])
            return false;
    }
    return true;
}

bool acceptableUrl(const std::string& url) {
    const bool http = startsWithNoCase(url, "http://") && url.size() > 7;
    const bool https = startsWithNoCase(url, "https://") && url.size() > 8;
    if (!http && !https)
        return false;
    // Control characters and spaces have no place in a URL handed to another program.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

}  // namespace

Device::Device() : platformName_(ownPlatformName()) {}

Device::~Device() {
    reapChildren();
}

void Device::setPlatformName(const std::string& name) {
    if (name.empty()) {
        logError("device: empty platform name ignored");
        return;
    }
    platformName_ = name;
}

bool Device::isDesktopPlatform(const std::string& name) {
    return name == "windows" || name == "mac" || name == "linux";
}

// ---- device id ----

std::string Device::deviceId() {
    FileUtils& files = FileUtils::instance();
    const std::string folder = files.writablePath();
    // The cached id counts only for the folder it belongs to; a changed writable path leads to a
    // new lookup.
    if (!id_.empty() && folder == idFolder_)
        return id_;

    const std::string path = folder + kIdFile;
    if (files.isFileExist(path)) {
        if (auto text = files.getStringFromFile(path)) {
            std::string stored = trimmed(*text);
            if (plausibleId(stored)) {
                idFolder_ = folder;
                id_ = stored;
                return id_;
            }
        }
        logError("device: unreadable " + path + ", making a new device id");
    }

    std::string id = generateId(folder);
    const std::string tmp = path + ".tmp";
    std::error_code ec;
    if (files.writeStringToFile(id + "\n", tmp)) {
        // Written beside the target and then renamed over it, so an interrupted write does not
        // leave half an id under the real name.
        std::filesystem::rename(tmp, path, ec);
    }
    if (!files.isFileExist(path) || ec) {
        logError("device: could not keep the device id in " + path + "; it lasts this run only");
    }
    // Remembered even when it could not be stored, so later calls in this run return the same id.
    idFolder_ = folder;
    id_ = id;
    return id_;
}

std::string Device::generateId(const std::string& folder) {
    // Headless runs repeat themselves (the folder still tells two data folders apart); a real
    // device gets real entropy.
    std::mt19937 gen;
    if (headless_) {
        std::uint32_t h = 2166136261u;  // FNV-1a: the same on every standard library
        for (unsigned char c : folder)
            h = (h ^ c) * 16777619u;
        // The engine and seed sequence have results fixed by the C++ standard, so the same seed
        // and folder give the same id on each run.
        std::seed_seq seq{headlessSeed_, h};
        gen.seed(seq);
    } else {
        std::random_device rd;
        std::seed_seq seq{rd(), rd(), rd(), rd()};
        gen.seed(seq);
    }
    unsigned char b[16];
    for (int i = 0; i < 16; i += 4) {
        std::uint32_t w = gen();
        // Lowest byte first by shifting, which keeps the id independent of the machine's byte
        // order.
        for (int k = 0; k < 4; ++k)
            b[i + k] = static_cast<unsigned char>(w >> (8 * k));
    }
    // The masks keep the random low bits: 0xab becomes 0x4b here, and 0xff becomes 0xbf below.
    b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40);  // version 4
    b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);  // variant 1
    static const char* hex = "0123456789abcdef";
    std::string s;
    for (int i = 0; i < 16; ++i) {
        // Gives groups of 8, 4, 4, 4 and 12 hex digits.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            s += '-';
        s += hex[b[i] >> 4];
        s += hex[b[i] & 0x0f];
    }
    return s;
}

// ---- alerts ----

bool Device::showAlert(const std::string& title, const std::string& message,
                       const std::vector<std::string>& buttons, AlertCallback callback) {
    Alert alert{title, message, buttons, 0};
    // There is always a button 1, so an alert given without buttons can still be answered.
    if (alert.buttons.empty())
        alert.buttons.push_back("OK");
    alerts_.push_back(alert);
    // An index, not a reference: the callback may show another alert, and growing the list would
    // move its elements.
    const std::size_t index = alerts_.size() - 1;
    logInfo("device: alert \"" + title + "\": " + message);

    if (!headless_) {
        int button = showSystemAlert(alerts_[index]);
        if (button > 0) {
            answer(index, button, callback);
            return true;
        }
    }
    while (!scriptedAnswers_.empty()) {
        int button = scriptedAnswers_.front();
        // Removed before the callback runs, so an alert shown from inside it takes the next
        // answer.
        scriptedAnswers_.pop_front();
        // With two buttons and the script 3, 1, the 3 is dropped and the 1 answers.
        if (validButton(index, button)) {
            answer(index, button, callback);
            return true;
        }
        logError("device: scripted alert answer " + std::to_string(button) + " names no button; dropped");
    }
    if (!headless_) {
        // No box on the screen and no way to answer one: waiting would hold the caller for ever.
        logError("device: the alert \"" + title + "\" was not shown; nothing waits for its answer");
        return false;
    }
    // Only headless mode gets here; the callback is kept until answerPendingAlert() runs it or
    // clearAlerts() drops it.
    pending_.push_back({index, std::move(callback)});
    return true;
}

void Device::scriptAlertAnswer(int buttonIndex) {
    scriptedAnswers_.push_back(buttonIndex);
}

bool Device::answerPendingAlert(int buttonIndex) {
    if (pending_.empty()) {
        logError("device: no alert waits for an answer");
        return false;
    }
    // A wrong number leaves the alert at the head of the queue, so it can be answered again.
    if (!validButton(pending_.front().index, buttonIndex)) {
        logError("device: alert has no button " + std::to_string(buttonIndex));
        return false;
    }
    // Taken off the queue before its callback runs, because the callback may show, answer or clear
    // alerts itself.
    PendingAlert p = std::move(pending_.front());
    pending_.pop_front();
    answer(p.index, buttonIndex, p.callback);
    return true;
}

void Device::clearAlerts() {
    alerts_.clear();
    // Pending entries hold indexes into the alert list, so the two must be emptied together.
    pending_.clear();
    scriptedAnswers_.clear();
}

bool Device::validButton(std::size_t alertIndex, int buttonIndex) const {
    return buttonIndex >= 1 && static_cast<std::size_t>(buttonIndex) <= alerts_[alertIndex].buttons.size();
}

void Device::answer(std::size_t alertIndex, int buttonIndex, const AlertCallback& callback) {
    // Recorded before the callback, which then sees this alert as no longer pending.
    alerts_[alertIndex].answer = buttonIndex;
    if (callback)
        guarded([&] { callback(buttonIndex); });
}

int Device::showSystemAlert(const Alert& alert) const {
    std::vector<SDL_MessageBoxButtonData> data;
    const int n = static_cast<int>(alert.buttons.size());
    for (int i = 0; i < n; ++i) {
        Uint32 flags = 0;
        if (i == 0)
            flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (i == n - 1)
            flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        // Ids start at 1 to match the callback's numbering and leave 0 for "not shown". The text
        // pointers borrow from the alert, which must outlive the call.
        data.push_back({flags, i + 1, alert.buttons[i].c_str()});
    }
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION;
    box.window = alertWindow_;
    box.title = alert.title.c_str();
    box.message = alert.message.c_str();
    box.numbuttons = n;
    box.buttons = data.data();
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        logError(std::string("device: cannot show the alert: ") + SDL_GetError());
        return 0;
    }
    // Closing the box without a button counts as the last button (the "no" of a question).
    return pressed >= 1 && pressed <= n ? pressed : n;
}

// ---- browser ----

bool Device::openURL(const std::string& url) {
    if (!acceptableUrl(url)) {
        logError("device: refused to open a URL that is not http or https: " + url);
        return false;
    }
    if (headless_) {
        // Recorded only after the URL has passed the same check as in window mode.
        urls_.push_back(url);
        return true;
    }
    return spawnBrowser(url);
}

bool Device::spawnBrowser(const std::string& url) {
    reapChildren();
    std::string program = browserCommand_;
    // argv takes writable char pointers, hence the local copies.
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    // The URL is a single argument, so characters such as & reach the program as they are. The
    // program name is looked up in PATH.
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        logError("device: cannot start " + program + " to open " + url);
        return false;
    }
    // Listed once the program has started; whether it then opens the page is not known here.
    urls_.push_back(url);
    children_.push_back(pid);
    return true;
}

void Device::reapChildren() {
    // Without blocking, waitpid() gives 0 for a child still running, which stays listed. An ended
    // child is collected here, and one that cannot be waited for is dropped too.
    std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

// ---- date and random ----

LocalDate Device::localDate() const {
    // A fixed date wins in either mode.
    return fixedDate_ ? *fixedDate_ : LocalDate::now();
}

void Device::seedRandom() {
    if (headless_) {
        random_.setSeed(headlessSeed_);
        return;
    }
    auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    // Folds the upper half of the clock value into the lower, so both shape the 32-bit seed.
    random_.setSeed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

}  // namespace engine
