#pragma once
// A game server's refusal of a body over its size limit, seen through the real client: a record
// is kept, a record over the limit comes back as 413 (httpFailed) and nothing of it is stored,
// and the kept record is fetched back whole; a save that is not UTF-8 text, which the store
// could never write, is refused (400) and the next saves still go in. Shared by every server
// that takes the game's data.
#include <functional>
#include <string>
#include <vector>

#include <httplib.h>

#include "HttpFixture.h"
#include "tools/gameserver/GameServer.h"

class BodyLimitFixture : public HttpFixture {
protected:
    // `port` is the server's; `stored` reads what it holds for user 77 and game 2.
    void expectABodyOverTheLimitRefused(int port, const std::function<std::string()>& stored) {
        core::G().HTTP_SERVER_PORT = port;
        const engine::Json kept = {{"OnFirst_key", true}};
        const engine::Json save = {{"function_id", 30000}, {"userid", 77}, {"gameid", 2}};
        auto saving = [&](const engine::Json& data) {
            engine::Json fields = save;
            fields["data"] = data;
            https().pushData(fields, core::coreprotocol::smallGameUrl);
        };
        saving(kept);
        ASSERT_TRUE(settle());
        // The record's start would read as a whole form: only the size gives it away.
        saving({{"n", std::string(gameserver::GameServer::kMaxBody, 'x')}});
        https().pushData({{"function_id", 30001}, {"userid", 77}, {"gameid", 2}},
                         core::coreprotocol::smallGameUrl);
        ASSERT_TRUE(settle(8));
        EXPECT_EQ(names(), (std::vector<std::string>{"httpData", "httpFailed", "httpData"}));
        EXPECT_TRUE(logged("StatusCode:[413]"));
        EXPECT_EQ(stored(), engine::encodeJson(kept)) << "the old record, whole";
        ASSERT_EQ(heard.size(), 3u);
        EXPECT_EQ(heard[2].second["data"], engine::encodeJson(kept));
    }

    // A raw form, as any client may post it, to the small-game path; the status, or -1.
    static int post(int port, const std::string& body) {
        httplib::Client client("127.0.0.1", port);
        client.set_connection_timeout(3);
        client.set_read_timeout(3);
        const auto res =
            client.Post(gameserver::GameServer::kSmallGameUrl, body, "application/x-www-form-urlencoded");
        return res ? res->status : -1;
    }
    // `stored(userid)` reads what the server holds for that user and game 2.
    static void expectAnUnstorableSaveRefused(int port,
                                              const std::function<std::string(const char*)>& stored) {
        EXPECT_EQ(post(port, "function_id=30000&userid=77&gameid=2&data=%ff%fe"), 400);
        EXPECT_EQ(post(port, "function_id=30000&userid=%c3%28&gameid=2&data=%7B%7D"), 400);
        EXPECT_EQ(stored("77"), "");
        // Every later save of every user still goes in.
        EXPECT_EQ(post(port, "function_id=30000&userid=78&gameid=2&data=%7B%22a%22%3A1%7D"), 200);
        EXPECT_EQ(stored("78"), R"({"a":1})");
    }
};
