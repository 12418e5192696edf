#include "core/manager/GameAgent.h"

#include <chrono>

#include "core/global/Globals.h"
#include "core/net/QYHttp.h"
#include "core/platform/HostInterface.h"
#include "core/platform/QuilloryNative.h"
#include "core/protocol/coreprotocol.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/platform/ChannelSdk.h"

namespace core {
namespace {

std::int64_t nowSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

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

void GameAgent::clienBugTongji(const std::string& errorMessage, const engine::Json& trackbackmsg) {
    const auto& platform = engine::Device::instance().platformName();
    if (platform == "windows" || !G().IS_QUILLORY_PLAT)
        return;
    const std::string trace =
        trackbackmsg.is_string() ? trackbackmsg.get<std::string>() : engine::encodeJson(trackbackmsg);
    const std::string frame = "客户端bug统计" + std::string(41, '-');
    engine::log(frame);
    engine::log(errorMessage);
    engine::log(trace);
    engine::log(frame);

    engine::Json context = engine::Json::object();
    if (G().userData.contains("coreUserData") && G().userData["coreUserData"].is_object()) {
        engine::Json login = G().userData["coreUserData"];  // a copy: the record keeps its password
        login.erase("password");
        context["userData"] = login;
    }
    if (auto v = HostInterface::hotUpdateVersion())
        context["hpversion"] = *v;
    context["platform"] = platform;
    context["mac"] = G().coreUUID;
    if (platform == "android" && G().IS_CHANNEL_SDK)
        context["channelId"] = engine::ChannelSdk::instance().channelId();
    const engine::Json msg = {{"errorMessage", errorMessage}, {"trackbackmsg", trace}};
    if (G().https)
        G().https->pushData({{"function_id", coreprotocol::clentBugTongjiCode},
                             {"err_time", nowSeconds()},
                             {"os_type", engine::encodeJson(context)},
                             {"err_msg", engine::encodeJson(msg)}},
                            coreprotocol::clientBugUrl);
}

}  // namespace core
