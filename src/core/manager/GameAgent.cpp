/*
 * Turns player and error events into log lines and reports. Sign-in and sign-out go to the native
 * class, and only if init() has set its name; play times and errors go as JSON fields to the HTTP
 * service. smallGameLoginIn() leaves the entry time that smallGameLoginOut() reads, and both HTTP
 * reports take the player's identity from the login record in G().userData. Without an HTTP
 * service a report ends with its log lines.
 */
#include "core/manager/GameAgent.h"

#include <chrono>

#include "core/global/Globals.h"
#include "core/net/QYHttp.h"
#include "core/net/Secrets.h"
#include "core/platform/HostInterface.h"
#include "core/platform/QuilloryNative.h"
#include "core/protocol/coreprotocol.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/platform/ChannelSdk.h"

namespace core {
namespace {

// The cast cuts off fractions: 1.9 seconds after the epoch gives 1.
std::int64_t systemNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Returns a pointer into G().userData, not a copy, so it holds only while that record is left in
// place; use it at once and copy before changing anything. Null when the user data is not an
// object or has no object under "coreUserData".
const engine::Json* loginRecord() {
    const auto& user = G().userData;
    if (!user.is_object() || !user.contains("coreUserData") || !user["coreUserData"].is_object())
        return nullptr;
    return &user["coreUserData"];
}

}  // namespace

// Entry, exit and error times all go through this pointer, so a replaced clock moves them
// together.
std::int64_t (*GameAgent::deviceNow)() = &systemNow;

// Leaves the name empty unless both conditions hold, and that emptiness is the switch singIn() and
// singOut() test. Until init() has run they only log.
void GameAgent::init() {
    if (HostInterface::hasTongjiSdk() && engine::Device::instance().platformName() == "android")
        nativeClass_ = QuilloryNative::kAgentClass;
}

void GameAgent::singIn(const std::string& userid, const std::string& qudao) {
    engine::log("统计登录 userid:[" + userid + "] qudao:[" + qudao + "]");
    if (!nativeClass_.empty())
        QuilloryNative::userSingIn(userid, qudao);
}

void GameAgent::singOut() {
    engine::log("统计登出");
    if (!nativeClass_.empty())
        QuilloryNative::userSingOut();
}

// A second entry overwrites the first, so the latest one counts.
void GameAgent::smallGameLoginIn() {
    smallGameLoginTime_ = deviceNow();
    engine::log("小游戏统计:[登录][time:" + std::to_string(*smallGameLoginTime_) + "]");
}

// Sends both moments and leaves the duration to the receiver: entered at 1000 and left at 1600
// goes out as up_time 1000 and down_time 1600.
void GameAgent::smallGameLoginOut(int gameId) {
    const std::int64_t now = deviceNow();
    // Leaving without a noted entry still reports, only without up_time.
    const std::string entered = smallGameLoginTime_ ? std::to_string(*smallGameLoginTime_) : "";
    engine::log("小游戏统计:[登录][time:" + entered + "][下线][time:" + std::to_string(now) + "]");

    engine::Json fields = {{"function_id", coreprotocol::smallGameOnLine}};
    if (smallGameLoginTime_)
        fields["up_time"] = *smallGameLoginTime_;
    fields["down_time"] = now;
    // Identity fields are optional: without a login record, or with one lacking a field, the
    // report still goes out with the rest.
    if (const auto* login = loginRecord()) {
        if (login->contains("userid"))
            fields["userid"] = (*login)["userid"];
        if (login->contains("loginname"))
            fields["loginname"] = (*login)["loginname"];
    }
    fields["game_id"] = gameId;
    fields["os_type"] = engine::Device::instance().platformName();
    // The service pointer is null before the start-up has made it and again after shutdown.
    if (G().https)
        G().https->pushData(fields, coreprotocol::smallGameUrl);
}

// Filters by platform first, then masks, then logs and sends, so the local log shows the same
// masked text as the report. A Mac passes the platform test and does report in host mode.
void GameAgent::clienBugTongji(const std::string& errorMessage, const engine::Json& trackbackmsg) {
    const auto& platform = engine::Device::instance().platformName();
    // Linux is a desktop like Windows: a developer's machine, not a player's, so no reports.
    if (platform == "windows" || platform == "linux" || !G().IS_QUILLORY_PLAT)
        return;
    // What the report carries may hold a request's fields or a reply: no secret leaves in it.
    const std::string message = redactText(errorMessage);
    // Text can only be masked as text; a structured trace is masked while it still has its fields,
    // and encoded afterwards.
    const std::string trace = trackbackmsg.is_string() ? redactText(trackbackmsg.get<std::string>())
                                                       : engine::encodeJson(redactSecrets(trackbackmsg));
    const std::string frame = "客户端bug统计" + std::string(41, '-');
    engine::log(frame);
    engine::log(message);
    engine::log(trace);
    engine::log(frame);

    engine::Json context = engine::Json::object();
    if (const auto* login = loginRecord()) {
        engine::Json copy = *login;  // a copy: the record keeps its password
        copy.erase("password");
        // Absent from the report when nobody has a login record. The password is erased outright
        // and the rest still passes through the masking.
        context["userData"] = redactSecrets(copy);
    }
    if (auto v = HostInterface::hotUpdateVersion())
        context["hpversion"] = *v;
    context["platform"] = platform;
    context["mac"] = G().coreUUID;
    // The SDK is asked only where the start-up may have initialised it.
    if (platform == "android" && G().IS_CHANNEL_SDK)
        context["channelId"] = engine::ChannelSdk::instance().channelId();
    const engine::Json msg = {{"errorMessage", message}, {"trackbackmsg", trace}};
    // The context and the message travel as JSON text inside string fields, not as nested objects,
    // so a reader has to decode them a second time.
    if (G().https)
        G().https->pushData({{"function_id", coreprotocol::clentBugTongjiCode},
                             {"err_time", deviceNow()},
                             {"os_type", engine::encodeJson(context)},
                             {"err_msg", engine::encodeJson(msg)}},
                            coreprotocol::clientBugUrl);
}

}  // namespace core
