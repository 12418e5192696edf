#pragma once
// The host's own store of small games, a file server on a free port of 127.0.0.1: for each game
// it offers the manifest "shell.json" and the game's archive, laid out as the core's small-game
// downloader fetches them (<base>/sg/<game>/<platform folder>/...). The archive here carries the
// game's description only; the game's code is in this program and its pictures in its folders.
//
//   demohost::GameShop shop;
//   shop.offer("pim", "pimberly.init");
//   sgdown.pushConfig({{"gameName", "pim"}, {"filePath", "shell.json"}, {"serverPath", shop.url()}});
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

namespace demohost {

class GameShop {
public:
    GameShop();
    ~GameShop();
    GameShop(const GameShop&) = delete;
    GameShop& operator=(const GameShop&) = delete;

    [[nodiscard]] bool running() const { return port_ > 0 && server_.is_running(); }
    // Where the downloader's configuration points ("serverPath"): http://127.0.0.1:PORT/sg
    [[nodiscard]] std::string url() const;
    // The game's archive: the same bytes for the same game at every start (fixed entry times).
    [[nodiscard]] static std::string archiveOf(const std::string& gameName, const std::string& startFile);
    // Puts the game's manifest and archive on the shelf for both platform folders.
    void offer(const std::string& gameName, const std::string& startFile);
    [[nodiscard]] int hits() const;

private:
    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> files_;
    int hits_ = 0;
};

}  // namespace demohost
