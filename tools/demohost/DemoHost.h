#pragma once
// A stand-in for the maker's host application: it holds the login, sets the host's globals,
// brings the client core up in host mode, shows its game centre and starts the word-card game
// there through the core's small-game entry, after fetching the game's archive from its own
// game shop. When the player comes back, the core shows the game centre again.
//
//   demohost::DemoHost host(settings);
//   host.startCore(app);     // the core start-up, in host mode; the app's shutdown stops it
//   host.showGameCenter();   // the host's folders and the game's, and the game centre
//   host.requestGame();      // what the game centre's big button does
#include <memory>
#include <string>

#include "engine/data/Json.h"
#include "tools/demohost/HostSettings.h"

namespace engine {
class Application;
}

namespace demohost {

class GameShop;

class DemoHost {
public:
    static constexpr const char* kGameName = "pim";
    static constexpr const char* kStartFile = "pimberly.init";
    static constexpr const char* kGameFolder = "res/";
    static constexpr const char* kHostFolder = "hostres/";
    static constexpr const char* kGameCenterModule = "demohost.GameCenterScene";
    static constexpr const char* kCatalogue = "demohost/catalogue.json";

    // Sets the host's globals and login record, and host mode; the core is not started yet.
    explicit DemoHost(HostSettings settings);
    // Drops the client's kept connections before the shop stops.
    ~DemoHost();
    DemoHost(const DemoHost&) = delete;
    DemoHost& operator=(const DemoHost&) = delete;

    // The core start-up on the application (whose shutdown stops the core), then the server
    // address, the game's modules and the host's scene.
    void startCore(engine::Application& application);
    // Registers the host's folders and the game's, then runs (or replaces by) the game centre.
    void showGameCenter();
    // Fetches (or checks) the game's archive; the game starts when the downloader is done.
    void requestGame();
    // Starts the game now; false when the core refused.
    bool enterGame();

    [[nodiscard]] int entries() const { return entries_; }
    // The game centre counts its visits here; returns the new count.
    int noteCentreVisit() { return ++centreVisits_; }
    [[nodiscard]] bool downloading() const { return downloading_; }
    [[nodiscard]] const HostSettings& settings() const { return settings_; }
    // The game's entry from the host's catalogue (its folder), or the built-in one.
    [[nodiscard]] engine::Json catalogueEntry() const;
    // One line on what of the game is left in memory (none of it once it was left).
    [[nodiscard]] static std::string gameStateLine();
    [[nodiscard]] static bool gameCleared();

private:
    void onHttpData(const engine::Json& msg);
    void onDownload(bool ok);
    void reportStoredCopy();

    HostSettings settings_;
    std::unique_ptr<GameShop> shop_;
    int entries_ = 0;
    int centreVisits_ = 0;
    bool downloading_ = false;
    bool listening_ = false;
};

}  // namespace demohost
