/*
 * Takes the server's copy of the game record into the running game and sends requests the other
 * way. A message goes from onHttpData, which picks out the 30001 reply, to takeServerCopy, which
 * tests the copy before it touches the local record. A usable copy first gets this session's
 * progress from keepSessionProgress and then replaces the player's record. Progress is measured
 * against recordAtStart_, so the station has to be built before play begins. Between init and
 * dispose the message bus holds a callback into this object.
 */
#include "pimberly/station/StationMsg.h"

#include "core/global/CoreGlobal.h"
#include "core/global/Globals.h"
#include "core/manager/MessageManager.h"
#include "core/net/QYHttp.h"
#include "core/net/Secrets.h"
#include "core/protocol/coreprotocol.h"
#include "engine/base/Log.h"
#include "pimberly/data/info/PimPlayer.h"

namespace pim {

using engine::Json;
using Keys = PimPlayer::keys;

// recordAtStart_ is a copy, so later changes to the player's record leave this baseline alone; it
// is not renewed when a server copy is taken. player_ is a reference, so the player must outlive
// the station.
StationMsg::StationMsg(PimPlayer& player) : player_(player), recordAtStart_(player.record()) {}

StationMsg::~StationMsg() {
    // The bus callback captures `this` and has to be gone before the object is.
    dispose();
}

StationMsg* StationMsg::init() {
    auto& bus = core::G().message;
    if (!bus) {
        // listening_ stays false on this path, so dispose has nothing to remove and init can be
        // called again later.
        engine::logError("StationMsg: no message bus; the game hears no server replies");
        return this;
    }
    bus->addMessage(this, core::CoreMesgType::httpData, "onHttpData",
                    [this](const Json& msg) { onHttpData(msg); });
    listening_ = true;
    return this;
}

void StationMsg::dispose() {
    if (!listening_)
        return;
    if (auto& bus = core::G().message)
        bus->removeMessageByTarget(this);
    listening_ = false;
}

void StationMsg::onHttpData(const Json& msg) {
    if (!msg.is_object() || !msg.contains("data") || msg["data"].is_null())
        return;
    const Json& reply = msg["data"];
    engine::log(engine::encodeJson(core::redactSecrets(reply)));
    if (!reply.is_object())
        return;
    const Json fid = reply.value("function_id", Json());
    // Compared as a double, so 30001 and 30001.0 both match, while the text "30001" does not.
    if (fid.is_number() && fid.get<double>() == kGetSmallGameData)
        takeServerCopy(reply);
}

// "{}" however it is written ("{ }", "{}\n"): the server holds nothing for this user.
bool StationMsg::isEmptyCopy(const Json& data) {
    if (!data.is_string())
        return false;
    const auto& text = data.get_ref<const std::string&>();
    if (text.empty())
        return true;
    const auto decoded = engine::decodeJson(text);
    return decoded && decoded->is_object() && decoded->empty();
}

void StationMsg::takeServerCopy(const Json& reply) {
    const Json data = reply.value("data", Json());
    if (isEmptyCopy(data)) {
        engine::log("获取小游戏数据为空");
        // The local record stays only when it is this user's (or nobody's yet).
        if (claimForHostUser())
            player_.loadValues();
        return;
    }
    // From here on each failed check returns before claimForHostUser, so a rejected copy changes
    // neither the record nor its owner.
    if (!data.is_string()) {
        engine::logError("30001: the game data is not a text; the local record stays");
        return;
    }
    auto decoded = engine::decodeJson(data.get<std::string>());
    if (!decoded || !decoded->is_object()) {
        engine::logError("30001: the game data is not a record; the local record stays");
        return;
    }
    if (!PimPlayer::fitsTheDevice(*decoded)) {
        engine::logError(
            "30001: the game data is nested too deep to be saved and read back; the local "
            "record stays");
        return;
    }
    claimForHostUser();  // another user's record is put aside, not overwritten
    // The copy may come after the child has played: what this session learnt stays. The rest of
    // the device's record (perhaps another host user's) never reaches the account's copy.
    keepSessionProgress(recordAtStart_, player_.record(), *decoded);
    // Has to follow the merge, which still reads the old record. loadValues comes last so that it
    // works on the new one.
    player_.record() = std::move(*decoded);
    player_.loadValues();
}

// True only when claimFor was called. The empty-copy path reloads the values on that answer; the
// full-copy path ignores it, because it reloads in any case.
bool StationMsg::claimForHostUser() {
    auto userid = hostUserId();
    if (!userid || player_.isFor(*userid))
        return false;
    player_.claimFor(*userid);
    return true;
}

std::optional<Json> StationMsg::hostUserId() {
    const Json& user = core::G().userData;
    if (!user.is_object())
        return std::nullopt;
    const Json login = user.value("coreUserData", Json());
    if (!login.is_object() || !login.contains("userid"))
        return std::nullopt;
    // Handed on as the JSON value found, number or text, without conversion.
    return login["userid"];
}

Json StationMsg::getGameDataFields(const Json& userid) {
    return {{"function_id", core::coreprotocol::getSmallGameData},
            {"userid", userid},
            {"gameid", core::G().GAME_SERVER_ID}};
}

Json StationMsg::saveGameDataFields(const Json& userid, const Json& pimData) {
    return {{"function_id", core::coreprotocol::saveSmallGameData},
            {"userid", userid},
            {"gameid", core::G().GAME_SERVER_ID},
            {"data", pimData}};
}

namespace {

// Only a JSON true counts: 1, "true" and an index past the end all give false.
bool isTrue(const Json& list, size_t i) {
    return list.is_array() && i < list.size() && list[i] == Json(true);
}

bool learnt(const Json& levs, size_t h, size_t c) {
    if (!levs.is_array() || h >= levs.size() || !levs[h].is_array() || c >= levs[h].size())
        return false;
    const Json& card = levs[h][c];
    return card.is_object() && card.value("onGet", Json()) == Json(true);
}

// Sets entry i of `list` true, growing it with false entries (a list that is no list starts anew).
void setTrue(Json& list, size_t i) {
    if (!list.is_array())
        list = Json::array();
    // For example, [true] with i = 3 becomes [true, false, false, true].
    while (list.size() <= i)
        list.push_back(false);
    list[i] = true;
}

}  // namespace

void StationMsg::keepSessionProgress(const Json& start, const Json& now, Json& server) {
    if (!now.is_object() || !server.is_object())
        return;
    // A start record that is no object counts as empty, so everything true in `now` then counts as
    // this session's.
    const Json& was = start.is_object() ? start : Json::object();
    auto had = [&](const char* key) { return was.value(key, Json()); };

    for (const char* key : {Keys::OnFirst_key, Keys::FirstStuday_key, Keys::FirstTest_key})
        if (now.value(key, Json()) == Json(true) && had(key) != Json(true))
            server[key] = true;

    // Only the change since the start is carried over: with start [true, false], now [true, true]
    // and server [false], entry 1 is set and the result is [false, true]. Entry 0 stays as the
    // server has it.
    for (const char* key : {Keys::TestOnOff_key, Keys::TestOn_key}) {
        const Json mine = now.value(key, Json());
        const Json before = had(key);
        for (size_t i = 0; mine.is_array() && i < mine.size(); ++i)
            if (isTrue(mine, i) && !isTrue(before, i))
                setTrue(server[key], i);
    }

    const Json levs = now.value(Keys::Levs_key, Json());
    const Json levsBefore = had(Keys::Levs_key);
    if (!levs.is_array())
        return;
    for (size_t h = 0; h < levs.size(); ++h) {
        for (size_t c = 0; levs[h].is_array() && c < levs[h].size(); ++c) {
            // Skipping before `server` is indexed means its card list is created or grown only
            // when there is a card to add.
            if (!learnt(levs, h, c) || learnt(levsBefore, h, c))
                continue;
            Json& target = server[Keys::Levs_key];
            if (!target.is_array())
                target = PimPlayer::defaultLevs();
            while (target.size() <= h)
                target.push_back(Json::array());
            if (!target[h].is_array())
                target[h] = Json::array();
            // Pads with null up to the card: for c = 4 in a list of 2, entries 2 to 4 are added,
            // and the last is filled in below.
            while (target[h].size() <= c)
                target[h].push_back(nullptr);
            // A card object the server already has keeps its other fields and only gets onGet;
            // otherwise the device's card is copied whole.
            if (!target[h][c].is_object())
                target[h][c] = levs[h][c];
            target[h][c]["onGet"] = true;
        }
    }
}

}  // namespace pim

namespace pim {

// True means the request was handed to the HTTP client, not that the server has answered.
bool StationMsg::pushToServer(const Json& fields) {
    auto& https = core::G().https;
    if (!https) {
        engine::logError("StationMsg: no HTTP client; request " +
                         engine::encodeJson(fields.value("function_id", Json())) + " not sent");
        return false;
    }
    https->pushData(fields, core::coreprotocol::smallGameUrl, false, false);
    return true;
}

}  // namespace pim
