/*
 * Serves the game's requests over HTTP from one background thread, borrowing the answers and the
 * store of a GameServer that never listens itself. The constructor registers both paths, binds,
 * starts the thread and waits for its loop; the destructor stops the loop and joins. A request
 * passes through serve: read, parse, refuse or answer, then swap in a forced result. The host
 * calls seed, answerWith and stored directly, while requests may be running, so mutex_ guards the
 * forced results.
 */
#include "tools/demohost/LocalServer.h"

#include <chrono>

#include "engine/base/Log.h"

namespace demohost {

LocalServer::LocalServer() {
    for (const char* path : {gameserver::GameServer::kSmallGameUrl, gameserver::GameServer::kClientBugUrl})
        front_.Post(path,
                    [this, path](const httplib::Request& req, httplib::Response& res,
                                 const httplib::ContentReader& reader) { serve(path, req, res, reader); });
    port_ = front_.bind_to_any_port("127.0.0.1");
    // On failure no thread is started, so thread_ stays unjoinable and the destructor returns at
    // once.
    if (port_ <= 0) {
        port_ = -1;
        engine::logError("demohost: the local game server found no free port");
        return;
    }
    thread_ = std::thread([this] { front_.listen_after_bind(); });
    // A stop before the loop runs would be missed and the join would never end.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!front_.is_running() && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    if (!front_.is_running())
        engine::logError("demohost: the local game server did not start");
}

LocalServer::~LocalServer() {
    if (!thread_.joinable())
        return;
    // Waits again because the constructor gives up after its own 3 seconds, perhaps before the
    // loop was up.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!front_.is_running() && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    front_.stop();
    thread_.join();
}

void LocalServer::serve(const std::string& path, const httplib::Request& req, httplib::Response& res,
                        const httplib::ContentReader& reader) {
    const auto body = gameserver::GameServer::readBody(path, reader, res);
    if (!body)
        return;  // refused as the game server refuses it; nothing is stored
    const gameserver::Form form = gameserver::GameServer::formOf(*body);
    if (gameserver::GameServer::refuseUnstorable(path, form, res))
        return;
    if (auto set = sessions_.setCookieFor(req.get_header_value("Cookie")))
        res.set_header("Set-Cookie", *set);
    // Runs before the forced result is looked up, so the request still takes effect: after
    // answerWith(30000, 1003) a valid save is stored, yet the game reads 1003.
    gameserver::Json reply = answers_.answer(path, form);
    {
        std::lock_guard lock(mutex_);
        const auto fid = reply.value("function_id", gameserver::Json());
        // An id that was missing or not a number comes back as null or text; it is never looked
        // up, as get<long> would throw on it.
        if (const auto it = fid.is_number_integer() ? results_.find(fid.get<long>()) : results_.end();
            it != results_.end())
            reply["result"] = it->second;
    }
    res.set_content(gameserver::GameServer::replyText(reply), "application/json");
}

bool LocalServer::seed(const std::string& userid, const std::string& gameid, const std::string& data) {
    const gameserver::Form form = {
        {"function_id", "30000"}, {"userid", userid}, {"gameid", gameid}, {"data", data}};
    // Bypasses HTTP, so neither the body limit nor a forced result applies here.
    return answers_.answer(gameserver::GameServer::kSmallGameUrl, form).value("result", -1) == 0;
}

void LocalServer::answerWith(long functionId, int result) {
    std::lock_guard lock(mutex_);
    results_[functionId] = result;
}

std::string LocalServer::stored(const std::string& userid, const std::string& gameid) {
    return answers_.stored(userid, gameid);
}

}  // namespace demohost
