#pragma once
// A game server's refusal of a body over its size limit, seen through the real client: a record
// is kept, a record over the limit comes back as 413 (httpFailed) and nothing of it is stored,
// and the kept record is fetched back whole. Shared by every server that takes the game's data.
#include <functional>
#include <string>
#include <vector>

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
};
