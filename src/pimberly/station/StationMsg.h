#pragma once
// The game's reply station: hears every "httpData" message, logs the reply and, for function
// 30001, puts the server's copy of the game record in place of the local one.
//
//   auto station = std::make_unique<StationMsg>(player);
//   station->init();     // listens on the message bus
//   station->dispose();  // stops listening
#include <optional>

#include "engine/data/Json.h"

namespace pim {

class PimPlayer;

class StationMsg {
public:
    static constexpr int kGetSmallGameData = 30001;
    static constexpr int kSaveSmallGameData = 30000;

    explicit StationMsg(PimPlayer& player);
    ~StationMsg();
    StationMsg(const StationMsg&) = delete;
    StationMsg& operator=(const StationMsg&) = delete;

    // Subscribes onHttpData to "httpData"; returns the station.
    StationMsg* init();
    // The handler; `msg` is the message, its field "data" the decoded reply.
    void onHttpData(const engine::Json& msg);
    // Drops every listener of the station from the message bus.
    void dispose();

    // The host user's id from the login record "coreUserData" of the user record, when present.
    [[nodiscard]] static std::optional<engine::Json> hostUserId();
    // The request fields of 30001 (get) and 30000 (save) for the user.
    [[nodiscard]] static engine::Json getGameDataFields(const engine::Json& userid);
    [[nodiscard]] static engine::Json saveGameDataFields(const engine::Json& userid,
                                                         const engine::Json& pimData);
    // Queues a request to the small-game path, without retry and without duplicates; false when
    // there is no HTTP client to take it.
    static bool pushToServer(const engine::Json& fields);

    // What this session learnt, `now` against the record it started from (`start`): the cards
    // learnt, the tests opened and their notices shown, and the guides shown since then. Each is
    // set in `server`; nothing else of the device's record reaches it, and nothing is unlearnt.
    static void keepSessionProgress(const engine::Json& start, const engine::Json& now, engine::Json& server);

private:
    static bool isEmptyCopy(const engine::Json& data);
    void takeServerCopy(const engine::Json& reply);
    // The game entry has already made the record the host user's; should it still be another
    // user's, it is put aside now. True when it was.
    bool claimForHostUser();

    PimPlayer& player_;
    engine::Json recordAtStart_;  // PimData as the game found it on the device
    bool listening_ = false;
};

}  // namespace pim
