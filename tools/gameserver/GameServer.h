#pragma once
// A small game server for development and tests: the functions 30000 (save a game's data),
// 30001 (load it), 30004 (time played), 30005 (error report) and 30088 (server time) on
// 127.0.0.1, each answered with `function_id` echoed and `result` 0, and a session cookie
// "JSESSIONID" given to every caller that comes without one (Sessions.h bounds the table). Saved
// data lives in memory, or in a JSON file when one is named; a save whose fields are not UTF-8
// text is refused (400), since the store could never write it. Header-only, so tests can run it
// in a thread of their own.
//
//   gameserver::GameServer server("/tmp/store.json");
//   int port = server.bind(0);                 // any free port
//   std::thread t([&] { server.listen(); });   // ... server.stop(); t.join();
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Sessions.h"

namespace gameserver {

using Json = nlohmann::ordered_json;
using Form = std::multimap<std::string, std::string>;

class GameServer {
public:
    static constexpr const char* kSmallGameUrl = "/quillory/s/Quillory";
    static constexpr const char* kClientBugUrl = "/quillory/User";
    static constexpr const char* kSessionCookie = Sessions::kCookie;
    static constexpr size_t kMaxBody = 1 << 20;  // a game record is some 10 KB

    explicit GameServer(std::string storeFile = {}) : storeFile_(std::move(storeFile)) {
        load();
        for (const char* path : {kSmallGameUrl, kClientBugUrl})
            // The body is read here: the library's own form parsing refuses bodies over 8 KB,
            // and a whole game record is larger.
            server_.Post(path, [this, path](const httplib::Request& req, httplib::Response& res,
                                            const httplib::ContentReader& reader) {
                if (const auto body = readBody(path, reader, res)) {
                    const Form form = formOf(*body);
                    if (!refuseUnstorable(path, form, res))
                        serve(path, req, form, res);
                }
            });
    }

    // The whole body of a request, or nothing once the request has been answered with a refusal:
    // 413 over kMaxBody, 400 when it did not arrive whole. Only a whole body is read as a form:
    // part of one could pass for a shorter record.
    static std::optional<std::string> readBody(const std::string& path, const httplib::ContentReader& reader,
                                               httplib::Response& res) {
        std::string body;
        bool tooLarge = false;
        const bool whole = reader([&](const char* data, size_t length) {
            tooLarge = body.size() + length > kMaxBody;
            if (!tooLarge)
                body.append(data, length);
            return !tooLarge;
        });
        if (tooLarge || !whole) {
            refuse(path, tooLarge, res);
            return std::nullopt;
        }
        return body;
    }
    // The form values of a body read by readBody.
    static Form formOf(const std::string& body) {
        httplib::Params params;
        httplib::detail::parse_query_text(body, params);
        return Form(params.begin(), params.end());
    }

    // A save (30000) whose fields the store cannot hold, the JSON store taking UTF-8 text only, is
    // answered 400 and true is returned: nothing of it is stored. False for every other request.
    static bool refuseUnstorable(const std::string& path, const Form& form, httplib::Response& res) {
        if (field(form, "function_id") != "30000" || isStorable(form))
            return false;
        std::printf("%s refused: a save that is not UTF-8 text\n", path.c_str());
        std::fflush(stdout);
        res.status = 400;
        res.set_content("form values must be UTF-8 text", "text/plain");
        return true;
    }
    // Whether the fields of a save can go into the store.
    static bool isStorable(const Form& form) {
        for (const char* key : {"userid", "gameid", "data"}) {
            const auto value = field(form, key);
            if (!value)
                continue;
            try {
                (void)Json(*value).dump();
            } catch (const Json::type_error&) {
                return false;
            }
        }
        return true;
    }

    // A reply as JSON text. An echoed function id may be any bytes: replaced, never thrown on.
    static std::string replyText(const Json& reply) {
        return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    // Binds 127.0.0.1 on that port, or on any free one for 0. The port, or -1.
    int bind(int port) {
        if (port == 0)
            return server_.bind_to_any_port("127.0.0.1");
        return server_.bind_to_port("127.0.0.1", port) ? port : -1;
    }
    // Serves until stop().
    bool listen() { return server_.listen_after_bind(); }
    void stop() { server_.stop(); }
    [[nodiscard]] bool isRunning() const { return server_.is_running(); }

    // The reply to one request's form values on a path.
    [[nodiscard]] Json answer(const std::string& path, const Form& form) {
        auto fid = field(form, "function_id");
        if (!fid)
            return {{"result", 1008}};
        long id = 0;
        try {
            std::size_t used = 0;
            id = std::stol(*fid, &used);
            if (used != fid->size())
                return {{"function_id", *fid}, {"result", 1008}};
        } catch (...) {
            return {{"function_id", *fid}, {"result", 1008}};
        }
        Json reply = {{"function_id", id}, {"result", 0}};
        const bool smallGame = path == kSmallGameUrl;
        if (id == 30000 && smallGame)
            return save(form, reply);
        if (id == 30001 && smallGame)
            return fetch(form, reply);
        if (id == 30004 && smallGame) {
            std::printf("time played: game %s, %s to %s\n", field(form, "game_id").value_or("?").c_str(),
                        field(form, "up_time").value_or("--").c_str(),
                        field(form, "down_time").value_or("--").c_str());
            return reply;
        }
        if (id == 30005 && !smallGame) {
            std::printf("client error at %s: %s\n", field(form, "err_time").value_or("--").c_str(),
                        field(form, "err_msg").value_or("").c_str());
            return reply;
        }
        if (id == 30088 && !smallGame) {
            using namespace std::chrono;
            reply["epoch"] = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
            return reply;
        }
        reply["result"] = 1003;
        return reply;
    }

    // The data kept for one user and game ("" when none).
    [[nodiscard]] std::string stored(const std::string& userid, const std::string& gameid) {
        std::lock_guard lock(mutex_);
        auto it = store_.find(userid + "/" + gameid);
        return it == store_.end() ? "" : it->second;
    }

private:
    static std::optional<std::string> field(const Form& form, const std::string& key) {
        auto it = form.find(key);
        if (it == form.end())
            return std::nullopt;
        return it->second;
    }

    void serve(const std::string& path, const httplib::Request& req, const Form& form,
               httplib::Response& res) {
        if (auto set = sessions_.setCookieFor(req.get_header_value("Cookie")))
            res.set_header("Set-Cookie", *set);
        const Json reply = answer(path, form);
        std::printf("%s function_id:%s result:%s\n", path.c_str(),
                    field(form, "function_id").value_or("").c_str(), reply["result"].dump().c_str());
        std::fflush(stdout);
        res.set_content(replyText(reply), "application/json");
    }

    static void refuse(const std::string& path, bool tooLarge, httplib::Response& res) {
        std::printf("%s refused: %s\n", path.c_str(),
                    tooLarge ? "body over the size limit" : "body did not arrive whole");
        std::fflush(stdout);
        res.status = tooLarge ? 413 : 400;
        res.set_header("Connection", "close");  // the rest of the body is never read
        res.set_content(tooLarge ? "request body too large" : "incomplete request body", "text/plain");
    }

    Json save(const Form& form, Json reply) {
        auto userid = field(form, "userid"), gameid = field(form, "gameid"), data = field(form, "data");
        if (!userid || !gameid || !data || !isStorable(form)) {
            reply["result"] = 1003;
            return reply;
        }
        std::lock_guard lock(mutex_);
        store_[*userid + "/" + *gameid] = *data;
        write();
        return reply;
    }

    Json fetch(const Form& form, Json reply) {
        auto userid = field(form, "userid"), gameid = field(form, "gameid");
        if (!userid || !gameid) {
            reply["result"] = 1003;
            return reply;
        }
        reply["data"] = stored(*userid, *gameid);
        return reply;
    }

    void load() {
        if (storeFile_.empty() || !std::filesystem::exists(storeFile_))
            return;
        std::ifstream in(storeFile_);
        const Json all = Json::parse(in, nullptr, false);
        if (!all.is_object()) {
            // Kept aside, never overwritten by the first save: it may hold every user's records.
            std::error_code ec;
            std::string aside = storeFile_ + ".unreadable";
            for (int n = 2; std::filesystem::exists(aside, ec); ++n)
                aside = storeFile_ + ".unreadable." + std::to_string(n);  // an earlier one stays too
            std::filesystem::rename(storeFile_, aside, ec);
            std::fprintf(stderr, "gameserver: %s is not a JSON object; starting empty, the file kept as %s\n",
                         storeFile_.c_str(), ec ? "it is (cannot be renamed)" : aside.c_str());
            if (ec)
                storeFile_.clear();  // nothing is written over it
            return;
        }
        for (const auto& [key, value] : all.items())
            if (value.is_string())
                store_[key] = value.get<std::string>();
    }

    // The whole store, through a temp file, so a crash never leaves half a file.
    void write() {
        if (storeFile_.empty())
            return;
        std::string text;
        try {
            text = Json(store_).dump();
        } catch (const Json::exception& e) {
            std::fprintf(stderr, "gameserver: the store cannot be written: %s\n", e.what());
            return;
        }
        const std::string tmp = storeFile_ + ".tmp";
        {
            std::ofstream out(tmp, std::ios::trunc);
            out << text;
            if (!out)
                return;
        }
        std::error_code ec;
        std::filesystem::rename(tmp, storeFile_, ec);
    }

    httplib::Server server_;
    std::string storeFile_;
    std::mutex mutex_;
    std::map<std::string, std::string> store_;  // "userid/gameid" -> the game's data as JSON text
    Sessions sessions_;
};

}  // namespace gameserver
