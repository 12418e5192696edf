#pragma once
// The local game server in a thread of this process, on a free port of 127.0.0.1, its data in
// memory. The answers, and the reading of each body with its size limit and refusals, are
// tools/gameserver's (GameServer::readBody, refuseUnstorable, answer, and its bounded Sessions):
// the HTTP library's own form
// parsing turns away a body over 8 KB, and a whole game record is larger. The host reads back
// what the game saved there.
//
//   demohost::LocalServer server;
//   if (server.port() < 0) return 1;
//   server.seed("10001", "2", recordText);   // a game record saved before the game starts
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

#include "tools/gameserver/GameServer.h"
#include "tools/gameserver/Sessions.h"

namespace demohost {

class LocalServer {
public:
    LocalServer();
    // Drop the client's kept connections first (a new engine::HttpClient), or a server worker
    // waits on one of them until its time-out.
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // The port, or -1 when the server could not start.
    [[nodiscard]] int port() const { return port_; }
    // Saves a game's data for a user, as a 30000 request would; false when the server refused it.
    bool seed(const std::string& userid, const std::string& gameid, const std::string& data);
    // From now on every request of that function is answered with that result (a refusal, for
    // the game's error tips); its other answers stay as they were.
    void answerWith(long functionId, int result);
    // The data the server holds for the user and game ("" when none).
    [[nodiscard]] std::string stored(const std::string& userid, const std::string& gameid);

private:
    void serve(const std::string& path, const httplib::Request& req, httplib::Response& res,
               const httplib::ContentReader& reader);

    gameserver::GameServer answers_;  // never bound: only its answers and its store are used
    httplib::Server front_;
    int port_ = -1;
    std::thread thread_;
    std::mutex mutex_;
    gameserver::Sessions sessions_;
    std::map<long, int> results_;  // function id -> the result it is answered with
};

}  // namespace demohost
