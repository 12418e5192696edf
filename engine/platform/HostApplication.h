#pragma once
// What passes between this app and a host application that starts it as one of its games: the
// host's globals, the background and foreground callbacks it calls, and the function it wants
// called when the player goes back to it. The default instance is no host at all (present()
// is false); a host, or a test playing one, fills it in. It knows nothing of any game.
//
//   auto& host = engine::HostApplication::instance();
//   host.addBackCallBack([] { bus.send("onEnterBackground"); });
//   host.enterBackground();  // the host's system went to the background
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Module.h"
#include "engine/platform/HostGlobals.h"

namespace engine {

class HostApplication : public Module<HostApplication> {
public:
    using Callback = std::function<void()>;

    static std::unique_ptr<HostApplication> createDefault() { return std::make_unique<HostApplication>(); }

    [[nodiscard]] bool present() const { return present_; }
    void setPresent(bool present) { present_ = present; }

    [[nodiscard]] HostGlobals& globals() { return globals_; }
    [[nodiscard]] const HostGlobals& globals() const { return globals_; }

    // Registered by the app; run in order, guarded, when the host reports the change.
    void addBackCallBack(Callback callback);
    void addForeCallBack(Callback callback);
    void enterBackground();
    void enterForeground();
    [[nodiscard]] std::size_t backCallbackCount() const { return back_.size(); }
    [[nodiscard]] std::size_t foreCallbackCount() const { return fore_.size(); }

    // Set by the host; called by the app when the player returns to it. False when unset.
    void setEnterPlatToDo(Callback callback) { enterPlatToDo_ = std::move(callback); }
    [[nodiscard]] bool hasEnterPlatToDo() const { return static_cast<bool>(enterPlatToDo_); }
    bool enterPlatToDo();
    [[nodiscard]] int enterPlatToDoCalls() const { return enterPlatToDoCalls_; }

    // Drops the app's callbacks (the app is torn down while the host lives on).
    void clearAppCallbacks();

private:
    static void runAll(const std::vector<Callback>& callbacks);

    bool present_ = false;
    HostGlobals globals_;
    std::vector<Callback> back_;
    std::vector<Callback> fore_;
    Callback enterPlatToDo_;
    int enterPlatToDoCalls_ = 0;
};

}  // namespace engine
